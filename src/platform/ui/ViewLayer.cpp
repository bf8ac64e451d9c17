/*
 * Gives a widget alpha, rounded corners and a border through a QGraphicsEffect subclass. of()
 * creates it on demand and stores it as the widget's graphics effect. The static helpers forward
 * to that layer. Each setter clamps its value, ignores a change too small to matter, and calls
 * changed(). changed() switches the effect off while the view looks plain, so Qt paints it as
 * usual. When the effect is on, draw masks the view's pixmap, adds the border and paints the
 * result at the layer's opacity. Setting alpha or starting a fade first stops the running fade.
 */
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace moxsdk {

namespace {
// Below this alpha a view takes no touches, as on the phone.
constexpr qreal kTouchableAlpha = 0.01;
}

ViewLayer::ViewLayer(QWidget* view)
    : QGraphicsEffect(view)
    , m_view(view)
{
    // A new layer starts disabled, so a freshly created layer (such as a guard for an opaque
    // descendant) has no effect on painting.
    setEnabled(false);
    view->installEventFilter(this);
}

bool ViewLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A child polished while the effect is on may be opaque, so the descendants are checked again.
    if (watched == m_view && event->type() == QEvent::ChildPolished && isEnabled())
        guardOpaqueDescendants();
    return QGraphicsEffect::eventFilter(watched, event);
}

ViewLayer* ViewLayer::of(QWidget* view)
{
    if (auto* layer = qobject_cast<ViewLayer*>(view->graphicsEffect()))
        return layer;
    auto* layer = new ViewLayer(view);
    view->setGraphicsEffect(layer);
    return layer;
}

qreal ViewLayer::alpha(const QWidget* view)
{
    const auto* layer = view ? qobject_cast<const ViewLayer*>(view->graphicsEffect()) : nullptr;
    // A null view or a view without a layer counts as fully opaque.
    return layer ? layer->opacity() : 1;
}

void ViewLayer::setAlpha(QWidget* view, qreal alpha)
{
    stopFade(view);
    of(view)->setOpacity(alpha);
}

Animation* ViewLayer::fade(QWidget* view, qreal to, int durationMs, Animation::Completion completion)
{
    ViewLayer* layer = of(view);
    stopFade(view);
    // With animations off or a duration of zero or less, the target opacity is set at once and the
    // completion gets true. The caller then receives no animation.
    if (!PlatformUI::animationsEnabled() || durationMs <= 0) {
        layer->setOpacity(to);
        if (completion)
            completion(true);
        return nullptr;
    }
    // The fade starts from the current opacity, read after any earlier fade was stopped. For
    // example, from 0.2 to 1 at progress 0.5 gives 0.6.
    const qreal from = layer->opacity();
    QPointer<ViewLayer> guard(layer);
    layer->m_fade = Animation::start(
        view, durationMs,
        [guard, from, to](qreal progress) {
            if (guard)
                guard->setOpacity(from + (to - from) * progress);
        },
        std::move(completion));
    return layer->m_fade;
}

void ViewLayer::stopFade(QWidget* view)
{
    auto* layer = view ? qobject_cast<ViewLayer*>(view->graphicsEffect()) : nullptr;
    if (!layer || !layer->m_fade)
        return;
    QPointer<Animation> running = layer->m_fade;
    // The member is cleared before stop runs, so a new fade begun during stop keeps its own entry.
    layer->m_fade = nullptr;
    running->stop();
}

void ViewLayer::setCornerRadius(QWidget* view, qreal radius)
{
    of(view)->setCornerRadius(radius);
}

void ViewLayer::setBorder(QWidget* view, qreal width, const QColor& color)
{
    of(view)->setBorder(width, color);
}

void ViewLayer::setOpacity(qreal opacity)
{
    opacity = std::clamp<qreal>(opacity, 0, 1);
    // Both sides are offset by one so that values near zero compare sensibly. The clamp means 1.4
    // is stored as 1.
    if (qFuzzyCompare(m_opacity + 1, opacity + 1))
        return;
    m_opacity = opacity;
    // Touch pass-through is ours to set and clear, never a flag the view's
    // owner set.
    if (m_view) {
        const bool pass = m_opacity < kTouchableAlpha;
        // Below 0.01, for example at 0.005, the view stops taking mouse events. The attribute is
        // set only if the view did not already have it, and m_passesTouches records that this
        // layer set it, so the layer clears only its own flag.
        if (pass && !m_passesTouches && !m_view->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            m_view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            m_passesTouches = true;
        } else if (!pass && m_passesTouches) {
            m_view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            m_passesTouches = false;
        }
    }
    changed();
}

void ViewLayer::setCornerRadius(qreal radius)
{
    radius = std::max<qreal>(radius, 0);
    if (qFuzzyCompare(m_cornerRadius + 1, radius + 1))
        return;
    m_cornerRadius = radius;
    changed();
}

void ViewLayer::setBorder(qreal width, const QColor& color)
{
    width = std::max<qreal>(width, 0);
    if (qFuzzyCompare(m_borderWidth + 1, width + 1) && m_borderColor == color)
        return;
    m_borderWidth = width;
    m_borderColor = color;
    changed();
}

// Qt leaves the region under an opaque descendant of a view with an effect
// unpainted, as if the descendant covered it, so a faded or rounded view
// would show stale pixels there. A widget with an effect counts as not
// opaque, so opaque descendants get a plain (disabled, free) layer of their own.
void ViewLayer::guardOpaqueDescendants()
{
    if (!m_view)
        return;
    const QList<QWidget*> descendants = m_view->findChildren<QWidget*>();
    for (QWidget* descendant : descendants) {
        if (descendant->isWindow() || descendant->graphicsEffect())
            continue;
        const QBrush fill = descendant->palette().brush(descendant->backgroundRole());
        const bool opaque = descendant->testAttribute(Qt::WA_OpaquePaintEvent)
            || (descendant->autoFillBackground() && fill.style() != Qt::NoBrush && fill.isOpaque());
        if (opaque)
            of(descendant);
    }
}

void ViewLayer::changed()
{
    // Opacity 1, no radius, and a border of zero width or zero alpha counts as plain. A 2-pixel
    // border with a transparent colour is plain.
    const bool plain = m_opacity >= 1 && m_cornerRadius <= 0 && (m_borderWidth <= 0 || m_borderColor.alpha() == 0);
    if (!plain)
        guardOpaqueDescendants();
    setEnabled(!plain);
    update();
    if (m_view)
        m_view->update();
}

void ViewLayer::draw(QPainter* painter)
{
    // At opacity zero nothing is drawn at all.
    if (m_opacity <= 0)
        return;
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    // The offset turns the view's bounding rectangle into pixmap coordinates.
    const qreal ratio = source.devicePixelRatio();
    // The view's own rectangle inside the pixmap.
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates).translated(-offset);

    QPixmap layer(source.size());
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter compose(&layer);
        compose.setRenderHint(QPainter::Antialiasing);
        if (m_cornerRadius > 0) {
            compose.setPen(Qt::NoPen);
            compose.setBrush(Qt::black);
            compose.drawRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
            // The black rounded rectangle acts as a mask. SourceIn keeps the view's pixels only
            // where the mask was drawn.
            compose.setCompositionMode(QPainter::CompositionMode_SourceIn);
        }
        compose.drawPixmap(0, 0, source);
        compose.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (m_borderWidth > 0 && m_borderColor.alpha() > 0) {
            // The stroke is inset by half its width so it stays inside the view. The radius
            // shrinks to match: radius 8 with width 2 gives inset 1 and radius 7.
            const qreal inset = m_borderWidth / 2;
            QPen pen(m_borderColor, m_borderWidth);
            compose.setPen(pen);
            compose.setBrush(Qt::NoBrush);
            const qreal radius = std::max<qreal>(m_cornerRadius - inset, 0);
            compose.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius, radius);
        }
    }
    painter->save();
    // The layer's opacity multiplies whatever opacity the painter already has.
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->drawPixmap(offset, layer);
    painter->restore();
}

} // namespace moxsdk
