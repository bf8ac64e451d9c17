/*
 * Builds the categories screen as a vertical collection view with one section per module that the
 * book-city request returns for the category type. A paged loader sends the request and decodes
 * the modules, then hands them to showModules, which replaces the shared module list and reloads.
 * Each data-source and layout callback then reads that list by section index. A section past the
 * end yields a null module and counts as empty. Tile sections get a header and four tiles per
 * line. Advertisement sections get one full-width slot, whose height lives in its module, and a
 * thin footer.
 */
#include "ReaderMoxSDK/storefront/category/BookSortViewController.h"

#include "ReaderMoxSDK/storefront/category/BookCityCategoryCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityAdCell.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionFooterView.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookCity.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BarItems.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

constexpr qreal kHeaderHeight = 44;
const QMarginsF kTileInsets(15, 10, 15, 0);
const QMarginsF kAdSlotInsets(15, 0, 15, 0);

// Gives four tiles per line: at a 375 screen width each tile is (375 - 75) / 4 = 75 wide, so four
// take 300 of the 345 left inside the 15-point insets, and a fifth would need 375.
qreal tileWidth()
{
    return (kScreenWidth() - 75) / 4;
}

} // namespace

// Maps the service's module type to a kind. Any other type gives none, and the callbacks below lay
// such a section out with a header, zero-size items and no routing.
std::optional<BookSortModuleItem> bookSortModuleItem(const QString& moduleType)
{
    if (moduleType == QLatin1String("sub_category"))
        return BookSortModuleItem::subCategory;
    if (moduleType == QLatin1String("sdk_advert_normal"))
        return BookSortModuleItem::sdkAdvertNormal;
    if (moduleType == QLatin1String("sdk_advert_bold"))
        return BookSortModuleItem::sdkAdvertBold;
    return std::nullopt;
}

BookSortViewController::BookSortViewController(QObject* parent)
    : BaseViewController(parent)
{
}

BookSortViewController::~BookSortViewController() = default;

// A name containing the given character gets (238, 242, 244); every other name gets (248, 239,
// 239).
QColor BookSortViewController::titleBackground(const QString& sectionName)
{
    return sectionName.contains(QStringLiteral("男")) ? QColor(238, 242, 244) : QColor(248, 239, 239);
}

void BookSortViewController::loadView()
{
    // The list sits in a white vertical layout with no margins, so it fills the whole view.
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bookSortCv = new CollectionView(CollectionView::ScrollDirection::Vertical, view);
    m_bookSortCv->setObjectName(QStringLiteral("bookSortCv"));
    m_bookSortCv->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_bookSortCv);
    setView(view);
}

void BookSortViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    createLeftBarItem(this, [this] { disMiss(); });
    createRightBarItem(this, [] { toSearch(); });
    CollectionView* list = m_bookSortCv;
    list->setContentInset(QMarginsF(0, 0, 0, 20));
    list->registerClass<BookCityCategoryCell>();
    list->registerClass<BookCityAdCell>();
    list->registerClass<BookCitySectionHeaderView>();
    list->registerClass<BookCitySectionFooterView>();
    list->setDataSource(this);
    list->setDelegate(this);
    m_loader = new PagedListLoader(this);
    // Each load asks for the category page of the current user, passing the loader's page number
    // and refresh flag.
    m_loader->setRequest([this](const PageRequest& request, PagedListLoader::Completion completion) {
        NetWorkManger::request(RequestBookCity(UserManager::shared().currentUserId(), request.pageNum, BookCityType::bkCategory),
            view(), request.isRefresh, std::move(completion));
    });
    m_loader->setPageHandlers<BookCityModel>(
        [](const ResponData& respon) { return ListDecoding::decodeList<BookCityModel>(respon); },
        [this](const QList<BookCityModel>& modules, const PageRequest&) { showModules(modules); });
    // Tells the loader whether any module is shown, reading the same list the sections come from.
    m_loader->setHasContent([this] { return !m_bookCityModels.isEmpty(); });
    // One page only: pull-down, no pull-up.
    m_loader->attach(list, PagedListLoader::PullControl::Header);
    // The callback argument is unused; sendNetworkRequest only starts the loader.
    sendNetworkRequest({});
}

void BookSortViewController::sendNetworkRequest(std::function<void(const ResponData&)>)
{
    m_loader->load();
}

void BookSortViewController::refreshData()
{
    m_loader->refresh();
}

void BookSortViewController::showModules(const QList<BookCityModel>& modules)
{
    // The host's views of the former modules go with them.
    m_bookCityModels.clear();
    // Each module becomes a fresh shared copy, so cells still holding the old copies no longer
    // touch what sizeForItem reads.
    for (const BookCityModel& module : modules)
        m_bookCityModels.append(std::make_shared<BookCityModel>(module));
    m_bookSortCv->reloadData();
}

std::optional<BookSortModuleItem> BookSortViewController::kind(int section) const
{
    // Gives none both for a section past the end, where module returns a null pointer, and for an
    // unknown module type.
    const std::shared_ptr<BookCityModel> shown = module(section);
    return shown ? bookSortModuleItem(shown->moduleType) : std::nullopt;
}

int BookSortViewController::numberOfSections(CollectionView*)
{
    return int(m_bookCityModels.size());
}

int BookSortViewController::numberOfItems(CollectionView*, int section)
{
    const std::shared_ptr<BookCityModel> shown = module(section);
    return shown ? int(shown->items.size()) : 0;
}

ReusableView* BookSortViewController::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    const std::shared_ptr<BookCityModel> shown = module(indexPath.section);
    if (!shown)
        return nullptr;
    // An empty screen title reaches analytics as no page rather than as an empty name.
    const std::optional<QString> page = title().isEmpty() ? std::nullopt : std::optional<QString>(title());
    // Unknown kinds fall into the tile case through value_or and are turned away there, so only a
    // known tile module builds a tile.
    switch (kind(indexPath.section).value_or(BookSortModuleItem::subCategory)) {
    case BookSortModuleItem::subCategory: {
        // Modules of other kinds have zero-size items: no cell shows.
        if (!kind(indexPath.section))
            return nullptr;
        auto* tile = collectionView->dequeueReusableView<BookCityCategoryCell>();
        tile->setTitleBackground(titleBackground(shown->name));
        // value gives a default model for a row past the end, so a stale index path shows an empty
        // tile instead of reading out of range.
        tile->setBkModel(shown->items.value(indexPath.row));
        BookAnalytics::setStatPage(tile, page);
        return tile;
    }
    case BookSortModuleItem::sdkAdvertNormal:
    case BookSortModuleItem::sdkAdvertBold: {
        auto* ad = collectionView->dequeueReusableView<BookCityAdCell>();
        BookAnalytics::setStatPage(ad, page);
        ad->setBkModel(shown);
        // A guarded pointer: if the ad reports its height after this controller is gone, the
        // callback does nothing.
        const QPointer<BookSortViewController> self(this);
        // Reloading just this item makes the list ask sizeForItem again, which reads the height
        // kept in the shared module.
        ad->updateAdHeight = [self, indexPath](double) {
            if (self)
                self->m_bookSortCv->reloadItems({ indexPath });
        };
        return ad;
    }
    }
    return nullptr;
}

ReusableView* BookSortViewController::viewForSupplementaryElement(
    CollectionView* collectionView, ElementKind kind, const IndexPath& indexPath)
{
    // Footers carry no data, so every section gets the same view, sized by referenceSizeForFooter.
    if (kind == ElementKind::Footer)
        return collectionView->dequeueReusableView<BookCitySectionFooterView>();
    auto* header = collectionView->dequeueReusableView<BookCitySectionHeaderView>();
    // The header is filled only when both the view and the module exist; otherwise it is returned
    // as dequeued.
    if (const std::shared_ptr<BookCityModel> shown = module(indexPath.section); header && shown) {
        header->lbTitle()->setText(shown->name);
        // Shows the change button, hides the more view and clears both actions, so a reused header
        // keeps no handler from its last use.
        header->btnChange()->show();
        header->containerMoreView()->hide();
        header->executeSwitchAction = {};
        header->executeSwitchRankAction = {};
    }
    return header;
}

QSizeF BookSortViewController::sizeForItem(CollectionView*, const IndexPath& indexPath)
{
    const std::shared_ptr<BookCityModel> shown = module(indexPath.section);
    if (!shown)
        return {};
    switch (kind(indexPath.section).value_or(BookSortModuleItem::subCategory)) {
    case BookSortModuleItem::subCategory:
        if (!kind(indexPath.section))
            return {};
        // Keeps a 100:72 shape plus 4: a 75-wide tile is 100 * 75 / 72 + 4 ≈ 108.2 high.
        return QSizeF(tileWidth(), 100 * tileWidth() / 72 + 4);
    case BookSortModuleItem::sdkAdvertNormal:
    case BookSortModuleItem::sdkAdvertBold:
        // The width matches kAdSlotInsets. The height is whatever adHeight the module holds at the
        // moment of this call.
        return QSizeF(kScreenWidth() - 30, shown->adHeight);
    }
    return {};
}

QMarginsF BookSortViewController::insetForSection(CollectionView*, int section)
{
    const std::optional<BookSortModuleItem> item = kind(section);
    // The slot is 30 narrower than the list and alone on its line, which the
    // flow layout puts at the leading inset: 15 a side centres it, with the
    // margins of the channel pages' slots.
    return item && item != BookSortModuleItem::subCategory ? kAdSlotInsets : kTileInsets;
}

qreal BookSortViewController::minimumLineSpacing(CollectionView*, int)
{
    return 10;
}

qreal BookSortViewController::minimumInteritemSpacing(CollectionView*, int)
{
    return 0;
}

QSizeF BookSortViewController::referenceSizeForHeader(CollectionView*, int section)
{
    const std::optional<BookSortModuleItem> item = kind(section);
    // Advertisement sections get no header; tile sections and unknown kinds get one that is
    // screen-wide and 44 high.
    return item && item != BookSortModuleItem::subCategory ? QSizeF() : QSizeF(kScreenWidth(), kHeaderHeight);
}

QSizeF BookSortViewController::referenceSizeForFooter(CollectionView*, int section)
{
    // Only advertisement sections get a footer: 1 high after a normal slot, 8 high after a bold
    // one.
    switch (kind(section).value_or(BookSortModuleItem::subCategory)) {
    case BookSortModuleItem::sdkAdvertNormal:
        return QSizeF(kScreenWidth(), 1);
    case BookSortModuleItem::sdkAdvertBold:
        return QSizeF(kScreenWidth(), 8);
    case BookSortModuleItem::subCategory:
        break;
    }
    return {};
}

void BookSortViewController::didSelectItem(CollectionView*, const IndexPath& indexPath)
{
    // Advertisement slots belong to the host's views: the index routes tiles only.
    if (kind(indexPath.section) != BookSortModuleItem::subCategory)
        return;
    const std::shared_ptr<BookCityModel> shown = module(indexPath.section);
    // The row is bounds-checked here because at() is used below, not value().
    if (!shown || indexPath.row < 0 || indexPath.row >= shown->items.size())
        return;
    const BookListModel& tile = shown->items.at(indexPath.row);
    QHRoute::openCategory(tile.id, tile.name, 0);
}

} // namespace moxsdk
