/*
 * Keeps the layout's frames in scroll order and places pooled views only for the elements that
 * overlap the visible rect. setLayout stores the frames with a key index and two monotone arrays.
 * updateVisibleViews rebuilds stale frames, finds the visible range by binary search, recycles
 * views that left it, asks the subclass for new ones and positions them. A flag keeps that update
 * from re-entering, and a bounded pass loop absorbs relayouts requested while views are made.
 */
#include "ReaderMoxSDK/platform/ui/list/ListScrollView.h"

#include <algorithm>

namespace moxsdk {

namespace {
// Self-sizing elements may change the layout while views are placed; a few
// passes settle it.
constexpr int kMaxLayoutPasses = 8;

bool updatesHeldOff(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_ForceUpdatesDisabled))
            return true;
    }
    return false;
}

// Clears the transient updates-off flag down the tree, stopping at any widget with a forced hold
// and skipping separate windows.
void releaseUpdates(QWidget* widget)
{
    if (widget->testAttribute(Qt::WA_ForceUpdatesDisabled))
        return;
    widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    for (QObject* child : widget->children()) {
        if (auto* view = qobject_cast<QWidget*>(child); view && !view->isWindow())
            releaseUpdates(view);
    }
}

// A render or grab of a hidden list delivers its pending resize with the
// viewport's updates off for that moment only; a view parented meanwhile
// takes the passing state for its own and would never paint again. Only an
// explicit hold on the list or an ancestor keeps a view's updates off.
void followHostUpdates(QWidget* view, const QWidget* host)
{
    if (!view->updatesEnabled() && !updatesHeldOff(host))
        releaseUpdates(view);
}
} // namespace

ListScrollView::ListScrollView(QWidget* parent)
    : ScrollView(parent)
    , m_pool(viewport())
{
}

ListScrollView::~ListScrollView() = default;

void ListScrollView::registerClass(const QString& identifier, ReusableViewPool::Factory factory)
{
    m_pool.registerClass(identifier, std::move(factory));
}

std::optional<QRectF> ListScrollView::frame(const ElementKey& key) const
{
    const auto it = m_index.constFind(key);
    if (it == m_index.constEnd())
        return std::nullopt;
    return m_attributes[*it].frame;
}

void ListScrollView::setLayout(QList<LayoutAttributes> attributes, const QSizeF& contentSize, Qt::Orientation axis)
{
    m_attributes = std::move(attributes);
    m_axis = axis;
    m_index.clear();
    m_index.reserve(m_attributes.size());
    // m_maxEndUpTo[i] is the largest end among elements 0..i and m_minStartFrom[i] the smallest
    // start among i..last. Both never decrease with i, which the binary search below relies on.
    m_maxEndUpTo.resize(m_attributes.size());
    m_minStartFrom.resize(m_attributes.size());
    qreal maxEnd = -std::numeric_limits<qreal>::infinity();
    for (int i = 0; i < m_attributes.size(); ++i) {
        m_index.insert(m_attributes[i].key, i);
        maxEnd = std::max(maxEnd, end(m_attributes[i].frame));
        m_maxEndUpTo[i] = maxEnd;
    }
    qreal minStart = std::numeric_limits<qreal>::infinity();
    for (int i = int(m_attributes.size()) - 1; i >= 0; --i) {
        minStart = std::min(minStart, start(m_attributes[i].frame));
        m_minStartFrom[i] = minStart;
    }
    // Clearing the flag here lets a rebuildLayout() that calls setLayout end the pass loop.
    m_needsLayout = false;
    setContentSize(contentSize);
}

void ListScrollView::setNeedsLayout()
{
    m_needsLayout = true;
    update();
}

void ListScrollView::boundsSizeDidChange()
{
    m_needsLayout = true;
    updateVisibleViews();
}

void ListScrollView::layoutIfNeeded()
{
    updateVisibleViews();
}

void ListScrollView::discardViews(const std::function<bool(const ElementKey&)>& matches)
{
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (matches(it.key())) {
            m_pool.recycle(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
}

void ListScrollView::updateVisibleViews()
{
    // Views made below may ask for a relayout (self-sizing); that pass runs
    // in the loop, not re-entrantly.
    if (m_updating)
        return;
    m_updating = true;
    // A view made in a pass may set m_needsLayout; that pass then stops and the next one rebuilds.
    // After kMaxLayoutPasses passes the loop ends even with a relayout still pending.
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        if (m_needsLayout)
            rebuildLayout();
        const QRectF visible = visibleRect();
        const qreal visibleStart = start(visible);
        const qreal visibleEnd = end(visible);
        // Finds the first element that may reach past the visible start. With ends-so-far [40, 80,
        // 120] and a visible start of 80, upper_bound gives index 2, since an element ending at 80
        // does not overlap.
        const auto first = std::upper_bound(m_maxEndUpTo.cbegin(), m_maxEndUpTo.cend(), visibleStart) - m_maxEndUpTo.cbegin();
        QList<int> shown;
        // Stops once every later element starts at or beyond the visible end.
        for (qsizetype i = first; i < m_attributes.size() && m_minStartFrom[i] < visibleEnd; ++i) {
            // Empty frames never intersect, so inside the scanned range they are kept anyway.
            if (m_attributes[i].frame.intersects(visible) || m_attributes[i].frame.isEmpty())
                shown.append(int(i));
        }
        QHash<ElementKey, bool> wanted;
        for (int i : shown)
            wanted.insert(m_attributes[i].key, true);
        // Recycling before making new views lets the ones that left the screen be dequeued for the
        // new elements.
        discardViews([&wanted](const ElementKey& key) { return !wanted.contains(key); });

        for (int i : shown) {
            const LayoutAttributes& attributes = m_attributes[i];
            ReusableView* view = m_visible.value(attributes.key);
            if (!view) {
                view = makeView(attributes);
                if (!view)
                    continue;
                if (view->parentWidget() != viewport())
                    view->setParent(viewport());
                m_visible.insert(attributes.key, view);
                willDisplayView(view, attributes);
            }
            // A stale layout makes these frames unreliable, so placing stops and the next pass
            // starts over.
            if (m_needsLayout)
                break;
            const QRectF f = attributes.frame.translated(-contentOffset());
            // Content frames become viewport coordinates by subtracting the offset, and are
            // rounded to whole pixels.
            view->setGeometry(qRound(f.x()), qRound(f.y()), qRound(f.width()), qRound(f.height()));
            followHostUpdates(view, viewport());
            view->show();
        }
        if (!m_needsLayout)
            break;
    }
    m_updating = false;
}

std::optional<LayoutAttributes> ListScrollView::elementAt(const QPointF& contentPoint) const
{
    std::optional<LayoutAttributes> found;
    for (auto it = m_visible.constBegin(); it != m_visible.constEnd(); ++it) {
        const auto index = m_index.constFind(it.key());
        if (index == m_index.constEnd() || !m_attributes[*index].frame.contains(contentPoint))
            continue;
        // Where frames overlap, a cell wins over a header or footer; otherwise whichever match the
        // hash yields first is kept.
        if (!found || it.key().kind == ElementKind::Cell)
            found = m_attributes[*index];
    }
    return found;
}

} // namespace moxsdk
