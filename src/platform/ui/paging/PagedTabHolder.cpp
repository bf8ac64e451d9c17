#include "ReaderMoxSDK/platform/ui/paging/PagedTabHolder.h"

#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QLayout>
#include <QVBoxLayout>

namespace moxsdk {

PagedTabHolder::PagedTabHolder(const PagedTabConfig& config, WeakInterface<PagedTabDataSource> dataSource,
    WeakInterface<PagedTabDelegate> delegate)
    : m_config(config)
    , m_dataSource(dataSource)
    , m_delegate(delegate)
{
}

void PagedTabHolder::place(ViewController* owner, int selected)
{
    m_owner = owner;
    m_selected = selected;
    build();
}

void PagedTabHolder::build()
{
    if (!m_owner)
        return;
    auto* pager = new PagedTabController(m_config);
    pager->setDataSource(m_dataSource);
    pager->setDelegate(m_delegate);
    // Chosen before the pages exist, so that page is the first made.
    pager->setSelectedIndex(m_selected);
    connect(pager, &PagedTabController::selectedIndexChanged, this, [this](int index) { m_selected = index; });
    connect(pager, &QObject::destroyed, this, [this] { build(); });
    m_pager = pager;
    // A child before its view loads: the strip goes into the owner's
    // navigation item, in place of a former pager's.
    m_owner->addChild(pager);
    QWidget* view = m_owner->view();
    QLayout* layout = view->layout();
    if (!layout) {
        layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(pager->view());
    // A layout shows a widget added to a shown view only on a later pass;
    // a pager built again in place of a deleted one is on screen at once.
    pager->view()->show();
}

} // namespace moxsdk
