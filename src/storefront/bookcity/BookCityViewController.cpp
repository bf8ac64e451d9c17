/*
 * Root of the store-front tab, paging three channels under a title strip in the navigation bar.
 * The constructor builds m_config before m_pages, which is made from it. The paged controller then
 * calls back into numberOfPages, titleForPage and viewControllerForPage for the page count, the
 * titles and the pages. viewWillAppear reads the kit tab bar's location once and then clears it to
 * -1.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityViewController.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"

#include "ReaderMoxSDK/core/screens/BarItems.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabController.h"


namespace moxsdk {

BookCityViewController::BookCityViewController(QObject* parent)
    : BaseViewController(parent)
    , m_titlesArray { QStringLiteral("精选"), QStringLiteral("男生"), QStringLiteral("女生") }
    , m_config(makeConfig())
    , m_pages(m_config, this, this)
{
}

PagedTabConfig BookCityViewController::makeConfig()
{
    PagedTabConfig config;
    config.titlesInNavigationBar = true;
    config.titlesCentred = true;
    config.titleStripHeight = 44;
    config.titleWidth = 55;
    config.selectedTitleColor = kColorTheme;
    config.selectedTitleFont = systemFont(18);
    config.selectedTitleFont.setBold(true);
    config.normalTitleColor = kColor4A;
    config.normalTitleFont = systemFont(15);
    config.indicatorColor = kColorTheme;
    config.indicatorRoundedEnds = true;
    config.separatorHidden = true;
    return config;
}

void BookCityViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The left button dismisses the tab's root; the right one opens search.
    createLeftBarItem(this, [this] { disMiss(); });
    createRightBarItem(this, [] { toSearch(); });
    // Placed after the bar items are set up.
    m_pages.place(this);
}

void BookCityViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    auto* tabs = qobject_cast<kit::TabBarController*>(tabBarController());
    // -1 means the tab bar's requested channel has already been applied. Returning early keeps
    // whichever page the user is on.
    if (tabs && tabs->location() == -1)
        return;
    if (m_pages.pager())
        m_pages.pager()->setSelectedIndex(tabs ? tabs->location() : 0);
    if (tabs)
        tabs->setLocation(-1);
}

int BookCityViewController::numberOfPages(PagedTabController*)
{
    return int(m_titlesArray.size());
}

QString BookCityViewController::titleForPage(PagedTabController*, int index)
{
    // An out-of-range index gives an empty title.
    return m_titlesArray.value(index);
}

ViewController* BookCityViewController::viewControllerForPage(PagedTabController*, int index)
{
    auto* page = loadFromNib<BookCityContentViewController>();
    // Each page gets the channel type for its index, so the page order follows the titles' order.
    page->setBookCityType(BookCityContentViewController::bookCityTypeFromValue(index));
    page->setTitle(m_titlesArray.value(index));
    return page;
}

} // namespace moxsdk
