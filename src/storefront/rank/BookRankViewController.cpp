/*
 * Builds the two-page rank screen on a paged tab holder. The constructor reads optional rank and
 * gender values from the route, and makeConfig styles the title strip. The holder asks this
 * controller, as its data source and delegate, for the page count, the titles and a new child page
 * for each index. viewDidLoad places the pager on the stored selection's page, and viewWillAppear
 * selects that page again on every appearance. The back button is made lazily and then reused.
 */
#include "ReaderMoxSDK/storefront/rank/BookRankViewController.h"

#include "ReaderMoxSDK/storefront/rank/BookRankChildViewController.h"
#include "ReaderMoxSDK/storefront/rank/RankSelection.h"

#include "ReaderMoxSDK/core/screens/BackButton.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QPushButton>

namespace moxsdk {

// m_pages is built from m_config. This works only because m_config is declared, and so
// initialised, before m_pages in the header; reordering those two fields would hand the holder an
// unbuilt config.
BookRankViewController::BookRankViewController(const QVariantMap& params, const RouteCaptures& captures, QObject* parent)
    : BaseViewController(parent)
    , m_titlesArray { QStringLiteral("男生"), QStringLiteral("女生") }
    , m_config(makeConfig())
    , m_pages(m_config, this, this)
{
    // A "rank" value is taken only when its variant holds an integer type. A text such as "5" from
    // a query leaves m_rank empty; it is not parsed.
    const QVariant rank = params.value(QStringLiteral("rank"));
    if (rank.metaType() == QMetaType::fromType<int>() || rank.metaType() == QMetaType::fromType<qint64>()
        || rank.metaType() == QMetaType::fromType<qlonglong>())
        m_rank = rank.toLongLong();
    // A null first capture, or one that is not a number, leaves m_gender empty. For example, "2"
    // gives 2 and "x" gives none.
    if (!captures.isEmpty() && captures.first()) {
        bool ok = false;
        const qint64 gender = captures.first()->toLongLong(&ok);
        if (ok)
            m_gender = gender;
    }
}

PagedTabConfig BookRankViewController::makeConfig()
{
    PagedTabConfig config;
    config.titlesInNavigationBar = true;
    config.separatorHidden = true;
    config.titleWidth = 60;
    config.titlesCentred = true;
    config.selectedTitleColor = kColorTheme;
    config.selectedTitleFont = systemFont(18);
    config.normalTitleColor = kColor4A;
    config.normalTitleFont = systemFont(14);
    config.indicatorColor = kColorTheme;
    config.indicatorRoundedEnds = true;
    return config;
}

QPushButton* BookRankViewController::buttonBack()
{
    // m_buttonBack is a QPointer, so if the button is destroyed it reads null and a new one is
    // built and connected on the next call.
    if (!m_buttonBack) {
        m_buttonBack = makeBackButton(QSize(60, 40));
        m_buttonBack->setObjectName(QStringLiteral("buttonBack"));
        connect(m_buttonBack, &QPushButton::clicked, this, [this] { backAction(); });
    }
    return m_buttonBack;
}

void BookRankViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Keeps the title strip centred against the back button.
    auto* balance = new Button;
    balance->setFixedSize(40, 40);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(balance));
    // The stored billboard's page is the first to load and to use the selection.
    const std::optional<QString> selection = RankSelection::stored();
    // With no stored selection the pager starts on page 0; a stored "2,45" starts it on page 1.
    m_pages.place(this, selection ? RankSelection::pageIndex(*selection) : 0);
}

void BookRankViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    navigationItem()->setBarHidden(false);
    BarButtonItem* left = navigationItem()->leftBarButtonItem();
    // The left item is replaced only when it is missing or wraps some other view, so repeated
    // appearances keep the existing item around the same button.
    if (!left || left->customView() != buttonBack())
        navigationItem()->setLeftBarButtonItem(new BarButtonItem(buttonBack()));
    // The pager may not exist yet, in which case nothing is selected. The selection is not cleared
    // here, so each appearance returns to its page.
    if (const std::optional<QString> selection = RankSelection::stored(); selection && m_pages.pager())
        m_pages.pager()->setSelectedIndex(RankSelection::pageIndex(*selection));
}

int BookRankViewController::numberOfPages(PagedTabController*)
{
    return int(m_titlesArray.size());
}

QString BookRankViewController::titleForPage(PagedTabController*, int index)
{
    // value() gives an empty title for an index outside the list instead of failing.
    return m_titlesArray.value(index);
}

ViewController* BookRankViewController::viewControllerForPage(PagedTabController*, int index)
{
    // A new child is loaded on each call, and the index is handed to it as its page index.
    auto* page = loadFromNib<BookRankChildViewController>();
    page->setPageIndex(index);
    return page;
}

} // namespace moxsdk
