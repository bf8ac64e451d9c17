#include "ReaderMoxSDK/storefront/cells/HostAdSlot.h"

#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"

#include "ReaderMoxSDK/platform/ui/ViewController.h"

namespace moxsdk {

namespace {
// Set on a cell to the slot inside it, cleared when the slot goes (before
// the cell deletes its children).
constexpr const char* kSlotProperty = "moxHostAdSlot";
} // namespace

std::optional<HostAdSlot::Record> HostAdSlot::WeakRecord::lock() const
{
    Record record { adHeight.lock(), adView.lock() };
    if (!record.adHeight || !record.adView)
        return std::nullopt;
    return record;
}

// One request to the host, kept by its render handler.
struct HostAdSlot::Request {
    WeakRecord module;
    qreal slotWidth = 0;
    // Set once the host's call has returned, with the view it gave.
    bool answered = false;
    QPointer<QWidget> view;
    // A size the host reported during its call.
    std::optional<double> reportedEarly;
};

HostAdSlot::HostAdSlot(QWidget* cell, std::function<void(double)> heightReported)
    : m_cell(cell)
    , m_heightReported(std::move(heightReported))
{
    m_cell->setProperty(kSlotProperty, QVariant::fromValue(static_cast<void*>(this)));
}

HostAdSlot::~HostAdSlot()
{
    // A view the cell still shows goes at once with it, as its child.
    m_cell->setProperty(kSlotProperty, QVariant());
}

HostAdSlot* HostAdSlot::holderOf(QWidget* view)
{
    QWidget* cell = view ? view->parentWidget() : nullptr;
    auto* slot = cell ? static_cast<HostAdSlot*>(cell->property(kSlotProperty).value<void*>()) : nullptr;
    return slot && slot->view() == view ? slot : nullptr;
}

void HostAdSlot::reportHeight(const Record& module)
{
    HostAdSlot* holder = holderOf(module.adView->data());
    module.adView->setHeightPending(!holder);
    if (holder)
        holder->m_heightReported(*module.adHeight);
}

void HostAdSlot::reportHeightLater(const Record& module)
{
    // The list is still configuring the cell: the slot opens on the next
    // turn, once the list has set the cell up.
    const WeakRecord weak { module.adHeight, module.adView };
    QMetaObject::invokeMethod(
        module.adView->data(),
        [weak] {
            if (const std::optional<Record> module = weak.lock(); module && module->adView->heightPending())
                reportHeight(*module);
        },
        Qt::QueuedConnection);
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
    QWidget* kept = module.adView->data();
    if (view() != kept)
        release();
    if (!kept)
        kept = ask(module, slotWidth);
    if (!kept)
        return;
    show(kept);
    if (module.adView->heightPending())
        reportHeightLater(module);
}

QWidget* HostAdSlot::ask(const Record& module, qreal slotWidth)
{
    BookCellAdDelegate* delegate = KitHost::shared().bookCellAdDelegate;
    if (!delegate)
        return nullptr;
    auto request = std::make_shared<Request>();
    request->module = { module.adHeight, module.adView };
    request->slotWidth = slotWidth;
    QWidget* given = delegate->bookCellShowAdView(from(), std::nullopt, renderHandler(request));
    request->answered = true;
    request->view = given;
    if (!given)
        return nullptr;
    module.adView->reset(given);
    if (request->reportedEarly) {
        *module.adHeight = *request->reportedEarly;
        module.adView->setHeightPending(true);
    }
    return given;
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
        // A report for a view that went, or for a module the list dropped,
        // changes nothing.
        const std::optional<Record> module = request->module.lock();
        if (!module || !request->view || module->adView->data() != request->view)
            return;
        *module->adHeight = *height;
        reportHeight(*module);
    };
}

void HostAdSlot::show(QWidget* view)
{
    m_view = view;
    view->setProperty("tag", kAdViewTag);
    if (view->parentWidget() != m_cell)
        view->setParent(m_cell);
    view->setGeometry(m_cell->rect());
    view->show();
}

void HostAdSlot::release()
{
    QWidget* held = view();
    m_view = nullptr;
    if (!held)
        return;
    // Back to its module, which keeps it out of sight until it is shown
    // again (or deletes it when the module goes).
    held->hide();
    held->setParent(nullptr);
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
