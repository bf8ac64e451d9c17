/*
 * Shows one store-front channel as a vertical CollectionView with one section per module. A
 * PagedListLoader sends RequestBookCity for the current user, page and channel kind; it decodes
 * BookCityModel lists and hands them to showPage, which wraps each module in its own shared_ptr
 * and reloads. Every data-source and layout question looks up the module by section and delegates
 * to BookCityModuleLayout; a missing section gives an empty or default answer. Header and ad
 * closures hold a weak module and a QPointer to the controller, so a tap after a refresh or after
 * deletion does nothing. The channel kind must be set before loadView, because the background and
 * pull controls read it.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityChangeBatch.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleItem.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityTapRouting.h"
#include "ReaderMoxSDK/storefront/cells/BookCityAdCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityGuideCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityHorizonCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityNavCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityTopBannerCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityVerticalCell.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankCell.h"
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankTabCell.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionFooterView.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookCity.h"
#include "ReaderMoxSDK/core/route/RouteTargetRank.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/core/utils/HexColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

BookCityContentViewController::BookCityContentViewController(QObject* parent)
    : BaseViewController(parent)
{
}

BookCityContentViewController::~BookCityContentViewController() = default;

BookCityType BookCityContentViewController::bookCityTypeFromValue(int value)
{
    // Any integer from bkSelected to bkHome inclusive is cast as it is; negative or larger values
    // become bkSelected.
    if (value < static_cast<int>(BookCityType::bkSelected) || value > static_cast<int>(BookCityType::bkHome))
        return BookCityType::bkSelected;
    return static_cast<BookCityType>(value);
}

void BookCityContentViewController::loadView()
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bookCityCv = new CollectionView(CollectionView::ScrollDirection::Vertical, view);
    m_bookCityCv->setObjectName(QStringLiteral("bookCityCv"));
    m_bookCityCv->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_bookCityCv);
    // Only the category kind gets the F9F9F9 grey. The colour is set on both the container and the
    // list's viewport.
    const QColor background = m_bookCityType == BookCityType::bkCategory ? colorFromHexString(QStringLiteral("F9F9F9"))
                                                                          : QColor(Qt::white);
    StoreFrontStyle::setBackground(view, background);
    StoreFrontStyle::setBackground(m_bookCityCv->viewport(), background);
    setView(view);
}

void BookCityContentViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    CollectionView* list = m_bookCityCv;
    // Every cell and supplementary class that cellForItem and viewForSupplementaryElement dequeue
    // is registered here, before the list gets its data source.
    list->registerClass<BookCitySectionHeaderView>();
    list->registerClass<BookCitySectionFooterView>();
    list->registerClass<BookCityTopBannerCell>();
    list->registerClass<BookCityGuideCell>();
    list->registerClass<BookCityHorizonCell>();
    list->registerClass<BookCityVerticalCell>();
    list->registerClass<BookCityNavCell>();
    list->registerClass<BookCityRankCell>();
    list->registerClass<BookCityRankTabCell>();
    list->registerClass<BookCityAdCell>();
    list->setDataSource(this);
    list->setDelegate(this);
    // The loader is parented to the controller, and m_loader is a QPointer, so it goes with the
    // page.
    m_loader = new PagedListLoader(this);
    // The closure reads m_bookCityType and the current user id on each request, not once at setup.
    m_loader->setRequest([this](const PageRequest& request, PagedListLoader::Completion completion) {
        NetWorkManger::request(RequestBookCity(UserManager::shared().currentUserId(), request.pageNum, m_bookCityType),
            view(), request.isRefresh, std::move(completion));
    });
    m_loader->setPageHandlers<BookCityModel>(
        [](const ResponData& respon) { return ListDecoding::decodeList<BookCityModel>(respon); },
        [this](const QList<BookCityModel>& modules, const PageRequest& request) { showPage(modules, request); });
    // Tells the loader whether any module is shown, so it can pick between a first-load state and
    // keeping the shown content.
    m_loader->setHasContent([this] { return !m_bookCityModels.isEmpty(); });
    PagedListLoader::PullControls controls = PagedListLoader::PullControl::Header;
    // Category pages only refresh by pulling down; every other kind also loads the next page by
    // pulling up.
    if (m_bookCityType != BookCityType::bkCategory)
        controls |= PagedListLoader::PullControl::Footer;
    m_loader->attach(list, controls);
    // The first load starts only after the loader is attached to the list.
    sendNetworkRequest({});
}

void BookCityContentViewController::refreshData()
{
    m_loader->refresh();
}

void BookCityContentViewController::loadMoreData()
{
    m_loader->loadMore();
}

void BookCityContentViewController::sendNetworkRequest(std::function<void(const ResponData&)>)
{
    // The callback argument is not used; results reach the page through the loader's handlers and
    // showPage.
    m_loader->load();
}

void BookCityContentViewController::showPage(const QList<BookCityModel>& modules, const PageRequest& request)
{
    // The host's views of the former modules go with them.
    if (request.isFirstPage())
        m_bookCityModels.clear();
    // Each module is copied into a new shared_ptr, so a module's identity, not its content, ties
    // headers and ad closures to their section.
    for (const BookCityModel& module : modules)
        m_bookCityModels.append(std::make_shared<BookCityModel>(module));
    m_bookCityCv->reloadData();
}

void BookCityContentViewController::reloadSection(const std::shared_ptr<BookCityModel>& module)
{
    // indexOf compares pointers, so a module dropped by a refresh, or a null from an expired weak
    // pointer, gives -1 and no reload.
    const qsizetype section = m_bookCityModels.indexOf(module);
    if (section >= 0)
        m_bookCityCv->reloadSections({ int(section) });
}

int BookCityContentViewController::numberOfSections(CollectionView*)
{
    return int(m_bookCityModels.size());
}

int BookCityContentViewController::numberOfItems(CollectionView*, int section)
{
    // module() uses QList::value, which gives a null pointer for any section outside the table.
    const auto module = this->module(section);
    return module ? BookCityModuleLayout::numberOfItems(*module) : 0;
}

ReusableView* BookCityContentViewController::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    const std::shared_ptr<BookCityModel> module = this->module(indexPath.section);
    if (!module)
        return nullptr;
    const int row = indexPath.row;
    // The item may be absent for a row; book cells then get a default BookListModel instead.
    const std::optional<BookListModel> item = BookCityModuleLayout::item(*module, row);
    ReusableView* cell = nullptr;
    switch (BookCityModuleLayout::cellKind(*module, row)) {
    case BookCityCellKind::None:
        return nullptr;
    // The banner and rank strip take the whole module and the page kind, not a single item.
    case BookCityCellKind::TopBanner: {
        auto* banner = collectionView->dequeueReusableView<BookCityTopBannerCell>();
        banner->bookType = m_bookCityType;
        banner->setBkModel(*module);
        cell = banner;
        break;
    }
    case BookCityCellKind::Guide: {
        auto* guide = collectionView->dequeueReusableView<BookCityGuideCell>();
        guide->setBooklist(item.value_or(BookListModel()));
        cell = guide;
        break;
    }
    case BookCityCellKind::Nav: {
        auto* nav = collectionView->dequeueReusableView<BookCityNavCell>();
        nav->setBooklist(item.value_or(BookListModel()));
        cell = nav;
        break;
    }
    case BookCityCellKind::Rank: {
        auto* strip = collectionView->dequeueReusableView<BookCityRankCell>();
        strip->bookType = m_bookCityType;
        strip->setBkModel(*module);
        cell = strip;
        break;
    }
    case BookCityCellKind::Horizon: {
        auto* book = collectionView->dequeueReusableView<BookCityHorizonCell>();
        book->setBooklist(item.value_or(BookListModel()));
        cell = book;
        break;
    }
    case BookCityCellKind::Vertical: {
        auto* book = collectionView->dequeueReusableView<BookCityVerticalCell>();
        book->setBooklist(item.value_or(BookListModel()));
        cell = book;
        break;
    }
    case BookCityCellKind::RankTab: {
        auto* tile = collectionView->dequeueReusableView<BookCityRankTabCell>();
        // The tile is told its row, since a rank tab renders by position.
        tile->idx = row;
        tile->setBooklist(item.value_or(BookListModel()));
        cell = tile;
        break;
    }
    case BookCityCellKind::Ad: {
        auto* ad = collectionView->dequeueReusableView<BookCityAdCell>();
        // The ad cell gets the shared module itself, so it can keep its state there across
        // reloads.
        ad->setBkModel(module);
        QPointer<BookCityContentViewController> self(this);
        const std::weak_ptr<BookCityModel> shown = module;
        // The reported height is ignored; the section reloads so the layout asks for sizes again.
        ad->updateAdHeight = [self, shown](double) {
            if (self)
                self->reloadSection(shown.lock());
        };
        cell = ad;
        break;
    }
    }
    if (cell) {
        // Cells are tagged with the module type and the page title for analytics; an empty title
        // is tagged as none.
        BookAnalytics::setStatModule(cell, module->moduleType);
        BookAnalytics::setStatPage(cell, title().isEmpty() ? std::nullopt : std::optional<QString>(title()));
    }
    return cell;
}

ReusableView* BookCityContentViewController::viewForSupplementaryElement(
    CollectionView* collectionView, ElementKind kind, const IndexPath& indexPath)
{
    // Footers carry no module content and are returned unconfigured.
    if (kind == ElementKind::Footer)
        return collectionView->dequeueReusableView<BookCitySectionFooterView>();
    auto* header = collectionView->dequeueReusableView<BookCitySectionHeaderView>();
    if (const std::shared_ptr<BookCityModel> module = this->module(indexPath.section); header && module)
        configureHeader(header, module);
    return header;
}

QSizeF BookCityContentViewController::sizeForItem(CollectionView*, const IndexPath& indexPath)
{
    const auto module = this->module(indexPath.section);
    return module ? BookCityModuleLayout::itemSize(*module, indexPath.row, kScreenWidth()) : QSizeF();
}

QMarginsF BookCityContentViewController::insetForSection(CollectionView*, int section)
{
    const auto module = this->module(section);
    // A missing section still gets 15 on the left and right.
    return module ? BookCityModuleLayout::sectionInset(*module) : QMarginsF(15, 0, 15, 0);
}

qreal BookCityContentViewController::minimumLineSpacing(CollectionView*, int section)
{
    const auto module = this->module(section);
    return module ? BookCityModuleLayout::spacing(*module) : 0;
}

qreal BookCityContentViewController::minimumInteritemSpacing(CollectionView* collectionView, int section)
{
    // Items within a row are spaced the same as the lines.
    return minimumLineSpacing(collectionView, section);
}

QSizeF BookCityContentViewController::referenceSizeForHeader(CollectionView*, int section)
{
    const auto module = this->module(section);
    return module ? BookCityModuleLayout::headerSize(*module, kScreenWidth()) : QSizeF();
}

QSizeF BookCityContentViewController::referenceSizeForFooter(CollectionView*, int section)
{
    const auto module = this->module(section);
    return module ? BookCityModuleLayout::footerSize(*module, kScreenWidth()) : QSizeF();
}

void BookCityContentViewController::willDisplayCell(CollectionView*, ReusableView* cell, const IndexPath& indexPath)
{
    // Every shown cell logs one show without a book; a top banner also logs one per banner item,
    // so 3 items give 4 calls.
    BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
    const auto module = this->module(indexPath.section);
    if (!module || bookCityModuleItem(module->moduleType) != BookCityModuleItem::topBanner)
        return;
    for (const BookListModel& item : std::as_const(module->items))
        BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, item);
}

void BookCityContentViewController::didSelectItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    const auto module = this->module(indexPath.section);
    if (!module)
        return;
    // The selection is logged before routing, while the cell is still on screen.
    BookAnalytics::statDidSelect(collectionView->cellForItem(indexPath), this, indexPath, std::nullopt);
    BookCityTapRouting::route(*module, indexPath.row, m_bookCityType, this);
}

void BookCityContentViewController::configureHeader(
    BookCitySectionHeaderView* header, const std::shared_ptr<BookCityModel>& module)
{
    // Headers are reused across sections, so the title, the change button and the more-view are
    // reset before the switch; otherwise a recycled header would keep another module's more-view.
    header->lbTitle()->setText(module->name);
    header->btnChange()->show();
    header->containerMoreView()->hide();
    switch (bookCityModuleItem(module->moduleType).value_or(BookCityModuleItem::titleModule)) {
    case BookCityModuleItem::fourVerticalChange:
    case BookCityModuleItem::fourHorizonChange:
    case BookCityModuleItem::eightBookChange:
        header->containerMoreView()->show();
        header->lbMore()->setText(QStringLiteral("换一换"));
        header->ivMore()->hide();
        break;
    case BookCityModuleItem::eightMore:
        header->containerMoreView()->show();
        header->lbMore()->setText(QStringLiteral("     更多"));
        header->ivMore()->show();
        break;
    case BookCityModuleItem::groupBillboardTab:
        header->lbTitle()->setText(QStringLiteral("全网热推榜单"));
        header->containerMoreView()->show();
        header->lbMore()->setText(QStringLiteral("完整榜单"));
        header->ivMore()->show();
        break;
    default:
        break;
    }
    // Each tab button names the billboard it shows; without a second
    // billboard there is no second tab.
    header->btnFirst()->setTitle(module->items.isEmpty() ? QString() : module->items.at(0).name);
    // The second tab's title and visibility both follow the item count, so a header with one
    // billboard shows one tab.
    header->btnSec()->setTitle(module->items.size() > 1 ? module->items.at(1).name : QString());
    header->btnSec()->setVisible(module->items.size() > 1);
    header->setButtonThemeColor(kColorTheme);
    // Falls back to tab 0 when no billboard is selected.
    header->setIdx(BookCityModuleLayout::selectedBillboard(*module).value_or(0));
    QPointer<BookCityContentViewController> self(this);
    const std::weak_ptr<BookCityModel> shown = module;
    header->executeSwitchRankAction = [self, shown](int index) {
        const std::shared_ptr<BookCityModel> target = shown.lock();
        // The index is checked against the module's current items, because the module may have
        // changed since the header was configured.
        if (!self || !target || index < 0 || index >= target->items.size())
            return;
        target->selectedIdx = index;
        self->reloadSection(target);
    };
    header->executeSwitchAction = [self, shown] {
        if (const std::shared_ptr<BookCityModel> target = shown.lock(); self && target)
            self->switchAction(target);
    };
}

// eightMore stores the module's rank choice and opens the rank page. On the home kind the page
// first takes the presenter and opens tab 1; otherwise it goes through the store-front rank route.
// groupBillboardTab opens the selected billboard. Every other module pages to its next batch.
void BookCityContentViewController::switchAction(const std::shared_ptr<BookCityModel>& module)
{
    switch (bookCityModuleItem(module->moduleType).value_or(BookCityModuleItem::titleModule)) {
    case BookCityModuleItem::eightMore:
        StoreFrontRouting::storeSelectedRank(module->topLabelType, module->targetBillboardId);
        if (isHome()) {
            StoreFrontRouting::adoptPresenter(this);
            RouteTargetRank().open(1);
        } else {
            StoreFrontRouting::openRankRoute();
        }
        return;
    case BookCityModuleItem::groupBillboardTab: {
        const std::optional<int> selected = BookCityModuleLayout::selectedBillboard(*module);
        // With no billboard selected, the tap does nothing.
        if (!selected)
            return;
        const BookListModel& billboard = module->items.at(*selected);
        StoreFrontRouting::storeSelectedRank(
            QString::number(billboard.topLabelType), QString::number(billboard.targetBillboardId));
        // On either page kind, and on the embedded page without taking the
        // presenter: the full billboard opens on no particular tab.
        RouteTargetRank().open();
        return;
    }
    default:
        // For a module that is not a change module, showNextBatch changes nothing, but the section
        // is reloaded all the same.
        BookCityChangeBatch::showNextBatch(*module);
        reloadSection(module);
        return;
    }
}

} // namespace moxsdk
