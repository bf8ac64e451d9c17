#include "ReaderMoxSDK/storefront/cells/HostAdSlot.h"

#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"

#include "ReaderMoxSDK/platform/ui/ViewController.h"

namespace moxsdk {

namespace {
// Set on a host view while a slot shows it.
constexpr const char* kHeldProperty = "moxHostAdHeld";
// Set on a cell to the slot inside it, cleared when the slot goes (before
// the cell deletes its children).
constexpr const char* kSlotProperty = "moxHostAdSlot";
} // namespace

// One request to the host, kept by its render handler.
struct HostAdSlot::Request {
    std::weak_ptr<double> adHeight;
    std::weak_ptr<QPointer<QWidget>> adView;
    qreal slotWidth = 0;
    // Set once the host's call has returned, with the view it gave.
    bool answered = false;
    QPointer<QWidget> view;
    // A size the host reported during its call.
    std::optional<double> reportedEarly;

    // Stores the height in the asking module while it still records the
    // view this request got.
    bool recordHeight(double height) const
    {
        const auto recorded = adView.lock();
        const auto stored = adHeight.lock();
        if (!view || !recorded || !stored || *recorded != view)
            return false;
        *stored = height;
        return true;
    }
};

HostAdSlot::HostAdSlot(QWidget* cell, std::function<void(double)> heightReported)
    : m_cell(cell)
    , m_heightReported(std::move(heightReported))
{
    m_cell->setProperty(kSlotProperty, QVariant::fromValue(static_cast<void*>(this)));
}

HostAdSlot::~HostAdSlot()
{
    m_cell->setProperty(kSlotProperty, QVariant());
}

HostAdSlot* HostAdSlot::holderOf(QWidget* view)
{
    QWidget* cell = view ? view->parentWidget() : nullptr;
    auto* slot = cell ? static_cast<HostAdSlot*>(cell->property(kSlotProperty).value<void*>()) : nullptr;
    return slot && slot->view() == view ? slot : nullptr;
}

void HostAdSlot::reportHeight(QWidget* view, double height)
{
    if (HostAdSlot* holder = holderOf(view))
        holder->m_heightReported(height);
}

std::optional<double> HostAdSlot::slotHeight(QSize rendered, qreal slotWidth)
{
    if (rendered.width() <= 0 || rendered.height() < 0)
        return std::nullopt;
    return double(rendered.height()) / rendered.width() * slotWidth;
}

QWidget* HostAdSlot::view() const
{
    // Another cell showing the same module may have taken the view over.
    return m_view && m_view->parentWidget() == m_cell ? m_view.data() : nullptr;
}

void HostAdSlot::present(const Record& module, qreal slotWidth)
{
    if (m_recordedIn.lock() != module.adView)
        release();
    if (QWidget* recorded = *module.adView) {
        show(recorded, module);
        return;
    }
    BookCellAdDelegate* delegate = KitHost::shared().bookCellAdDelegate;
    if (!delegate)
        return;
    auto request = std::make_shared<Request>();
    request->adHeight = module.adHeight;
    request->adView = module.adView;
    request->slotWidth = slotWidth;
    QWidget* given = delegate->bookCellShowAdView(from(), std::nullopt, renderHandler(request));
    request->answered = true;
    request->view = given;
    if (!given) {
        release();
        return;
    }
    *module.adView = given;
    show(given, module);
    if (!request->reportedEarly || !request->recordHeight(*request->reportedEarly))
        return;
    // The host knew its size during the call, while the list was still
    // configuring the cell: the slot opens on the next turn, once the list
    // has set the cell up.
    QMetaObject::invokeMethod(
        given,
        [request] {
            if (request->view)
                reportHeight(request->view, *request->reportedEarly);
        },
        Qt::QueuedConnection);
}

RenderSuccess HostAdSlot::renderHandler(const std::shared_ptr<Request>& request)
{
    return [request](QSize size) {
        const std::optional<double> height = slotHeight(size, request->slotWidth);
        // A size that cannot be scaled leaves the slot as it is.
        if (!height)
            return;
        if (!request->answered) {
            request->reportedEarly = height;
            return;
        }
        // A report for a view let go, or for a module the list dropped,
        // changes nothing.
        if (!request->recordHeight(*height))
            return;
        reportHeight(request->view, *height);
    };
}

void HostAdSlot::show(QWidget* view, const Record& module)
{
    if (view != m_view)
        release();
    m_view = view;
    m_recordedIn = module.adView;
    view->setProperty("tag", kAdViewTag);
    view->setProperty(kHeldProperty, true);
    if (view->parentWidget() != m_cell)
        view->setParent(m_cell);
    view->setGeometry(m_cell->rect());
    view->show();
}

void HostAdSlot::release()
{
    QWidget* held = view();
    const std::weak_ptr<QPointer<QWidget>> recordedIn = m_recordedIn;
    m_view = nullptr;
    m_recordedIn.reset();
    if (!held)
        return;
    held->setProperty(kHeldProperty, false);
    held->hide();
    held->setParent(nullptr);
    // A reload hands the list's modules to its cells in any order: another
    // cell may take the view up for its module in this same turn. One that
    // nobody took up by the next turn goes, and its module asks again.
    QPointer<QWidget> released(held);
    QMetaObject::invokeMethod(
        held,
        [released, recordedIn] {
            if (!released || released->property(kHeldProperty).toBool())
                return;
            if (const auto recorded = recordedIn.lock(); recorded && *recorded == released)
                *recorded = nullptr;
            released->deleteLater();
        },
        Qt::QueuedConnection);
}

ViewController* HostAdSlot::from()
{
    if (ViewController* owner = currentVC(m_cell))
        return owner;
    if (!m_fallbackFrom)
        m_fallbackFrom = new ViewController(m_cell);
    return m_fallbackFrom;
}

void HostAdSlot::layout()
{
    if (QWidget* shown = view())
        shown->setGeometry(m_cell->rect());
}

} // namespace moxsdk
