/*
 * Runs a paged tab screen. viewDidLoad puts a title strip and a page container in the view, and
 * reloadData asks the data source for the count and titles. Strip taps, container turns and
 * outside calls all go through setSelectedIndex to showPage. showPage makes pages on demand
 * through ensurePage, caches them by index as children, and keeps the strip, the container and
 * appearance events in step.
 */
#include "ReaderMoxSDK/platform/ui/paging/PagedTabController.h"

#include "ReaderMoxSDK/platform/ui/paging/PageContainer.h"

#include "ReaderMoxSDK/platform/ui/NavigationItem.h"

#include <QVBoxLayout>

namespace moxsdk {

PagedTabController::PagedTabController(const PagedTabConfig& config, QObject* parent)
    : ViewController(parent)
    , m_config(config)
{
}

PagedTabController::~PagedTabController()
{
    // The navigation item of the parent owns the strip when it sits in the bar.
    if (m_strip && m_config.titlesInNavigationBar && !m_strip->parent())
        delete m_strip;
}

void PagedTabController::viewDidLoad()
{
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new PageTitleStrip(m_config);
    connect(m_strip, &PageTitleStrip::titleTapped, this, &PagedTabController::setSelectedIndex);
    if (m_config.titlesInNavigationBar) {
        // With no parent controller, the strip goes into this controller's own navigation item.
        ViewController* owner = parentViewController() ? parentViewController() : this;
        owner->navigationItem()->setTitleView(m_strip);
    } else {
        layout->addWidget(m_strip);
    }
    m_container = new PageContainer(view());
    layout->addWidget(m_container, 1);
    connect(m_container, &PageContainer::pageTurned, this, &PagedTabController::setSelectedIndex);
    // A page dragged into view is made then, not when the drag ends.
    connect(m_container, &ScrollView::contentOffsetChanged, this, [this] {
        for (int index : m_container->visiblePages())
            ensurePage(index);
    });
    reloadData();
}

void PagedTabController::reloadData()
{
    if (!isViewLoaded())
        return;
    PagedTabDataSource* source = m_dataSource.get();
    // A negative count from the source becomes 0, so neither the title loop nor the container ever
    // sees a negative size.
    m_count = source ? std::max(0, source->numberOfPages(this)) : 0;
    QStringList titles;
    for (int i = 0; i < m_count; ++i)
        titles.append(source->titleForPage(this, i));
    m_strip->setTitles(titles);
    m_container->setPageCount(m_count);
    // Clamping keeps a selection made before load in range: m_selected 7 with 3 pages shows page
    // 2.
    if (m_count > 0)
        showPage(std::clamp(m_selected, 0, m_count - 1));
}

void PagedTabController::setSelectedIndex(int index)
{
    if (!isViewLoaded()) {
        // Before load the index is only recorded; reloadData clamps it and shows it once the count
        // is known.
        m_selected = std::max(0, index);
        emit selectedIndexChanged(m_selected);
        return;
    }
    // Selecting the current index again is ignored only if its page exists, so a page the source
    // failed to make earlier is asked for again.
    if (index < 0 || index >= m_count || (index == m_selected && m_pages.value(index)))
        return;
    showPage(index);
    if (auto* delegate = m_delegate.get())
        delegate->didSelectPage(this, index);
}

ViewController* PagedTabController::ensurePage(int index)
{
    if (ViewController* page = m_pages.value(index))
        return page;
    PagedTabDataSource* source = m_dataSource.get();
    ViewController* page = source ? source->viewControllerForPage(this, index) : nullptr;
    if (!page)
        return nullptr;
    addChild(page);
    m_pages.insert(index, page);
    m_container->setPageView(index, page->view());
    return page;
}

void PagedTabController::showPage(int index)
{
    // Read before m_selected changes, so the old page can be told it is going away.
    ViewController* previous = m_pages.value(m_selected);
    ViewController* page = ensurePage(index);
    if (!page)
        return;
    // Appearance calls are paired only for a controller that has appeared and is swapping between
    // two different pages.
    const bool switching = previous && previous != page && isAppeared();
    if (switching) {
        previous->beginAppearanceTransition(false, false);
        page->beginAppearanceTransition(true, false);
    }
    m_selected = index;
    emit selectedIndexChanged(index);
    m_strip->setSelectedIndex(index);
    // Skipped when the container already sits on the page, as after a turn that emitted
    // pageTurned.
    if (m_container->currentPage() != index)
        m_container->scrollToPage(index, false);
    if (switching) {
        previous->endAppearanceTransition();
        page->endAppearanceTransition();
    }
}

QList<ViewController*> PagedTabController::childrenReceivingAppearance() const
{
    ViewController* page = m_pages.value(m_selected);
    return page ? QList<ViewController*> { page } : QList<ViewController*> {};
}

} // namespace moxsdk
