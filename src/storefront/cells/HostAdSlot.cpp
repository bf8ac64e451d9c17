#include "HostAdSlot.h"

#include "host/KitHost.h"
#include "screens/ViewExtensions.h"

#include "ui/ViewController.h"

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
    , m_self(std::make_shared<HostAdSlot*>(this))
{
}

HostAdSlot::~HostAdSlot()
{
    *m_self = nullptr;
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
        m_cell,
        [this, request] {
            if (view() == request->view)
                m_heightReported(*request->reportedEarly);
        },
        Qt::QueuedConnection);
}

RenderSuccess HostAdSlot::renderHandler(const std::shared_ptr<Request>& request)
{
    return [self = m_self, request](QSize size) {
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
        HostAdSlot* slot = *self;
        if (slot && slot->view() == request->view)
            slot->m_heightReported(*height);
    };
}

void HostAdSlot::show(QWidget* view, const Record& module)
{
    if (view != m_view)
        release();
    m_view = view;
    m_recordedIn = module.adView;
    view->setProperty("tag", kAdViewTag);
    if (view->parentWidget() != m_cell)
        view->setParent(m_cell);
    view->setGeometry(m_cell->rect());
    view->show();
}

void HostAdSlot::release()
{
    QWidget* held = view();
    if (const auto recorded = m_recordedIn.lock(); recorded && held && *recorded == held)
        *recorded = nullptr;
    m_view = nullptr;
    m_recordedIn.reset();
    if (!held)
        return;
    held->hide();
    held->setParent(nullptr);
    held->deleteLater();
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
