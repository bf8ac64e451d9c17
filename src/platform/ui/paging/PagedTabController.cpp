#include "PagedTabController.h"

#include "ui/NavigationItem.h"

#include <QStackedLayout>
#include <QVBoxLayout>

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
        ViewController* owner = parentViewController() ? parentViewController() : this;
        owner->navigationItem()->setTitleView(m_strip);
    } else {
        layout->addWidget(m_strip);
    }
    auto* pages = new QWidget(view());
    m_stack = new QStackedLayout(pages);
    layout->addWidget(pages, 1);
    reloadData();
}

void PagedTabController::reloadData()
{
    if (!isViewLoaded())
        return;
    PagedTabDataSource* source = m_dataSource.get();
    m_count = source ? std::max(0, source->numberOfPages(this)) : 0;
    QStringList titles;
    for (int i = 0; i < m_count; ++i)
        titles.append(source->titleForPage(this, i));
    m_strip->setTitles(titles);
    if (m_count > 0)
        showPage(std::clamp(m_selected, 0, m_count - 1));
}

void PagedTabController::setSelectedIndex(int index)
{
    if (!isViewLoaded()) {
        m_selected = std::max(0, index);
        return;
    }
    if (index < 0 || index >= m_count || (index == m_selected && m_pages.value(index)))
        return;
    showPage(index);
    if (auto* delegate = m_delegate.get())
        delegate->didSelectPage(this, index);
}

void PagedTabController::showPage(int index)
{
    ViewController* previous = m_pages.value(m_selected);
    ViewController* page = m_pages.value(index);
    if (!page) {
        PagedTabDataSource* source = m_dataSource.get();
        page = source ? source->viewControllerForPage(this, index) : nullptr;
        if (!page)
            return;
        addChild(page);
        m_pages.insert(index, page);
        m_stack->addWidget(page->view());
    }
    const bool switching = previous && previous != page && isAppeared();
    if (switching) {
        previous->beginAppearanceTransition(false, false);
        page->beginAppearanceTransition(true, false);
    }
    m_selected = index;
    m_strip->setSelectedIndex(index);
    m_stack->setCurrentWidget(page->view());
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
