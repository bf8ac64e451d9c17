/*
 * Runs the search page. A white root view holds the recommendation collection, with the history
 * table in a hidden container over it. The suggestion and result child screens fill the same rect,
 * and whichever one showLayer raises is the one in front. viewDidLoad installs the children, wires
 * the data sources, listens for the keyboard on this page's field and requests recommendations.
 * Editing switches between the suggestions and the history; pressing return records the query and
 * shows the results. The children are held by QPointer and are recreated on demand, and m_step
 * picks the hot-word batch that both sizing and cell setup read.
 */
#include "ReaderMoxSDK/books/search/BookSearchViewController.h"

#include "ReaderMoxSDK/books/search/SearchBarView.h"
#include "ReaderMoxSDK/books/search/SearchBookHorizonCell.h"
#include "ReaderMoxSDK/books/search/SearchItemCell.h"
#include "ReaderMoxSDK/books/search/SearchModuleItem.h"
#include "ReaderMoxSDK/books/search/SearchResultViewController.h"
#include "ReaderMoxSDK/books/search/SearchSuggestCell.h"
#include "ReaderMoxSDK/books/search/SearchSuggestionViewController.h"
#include "ReaderMoxSDK/books/search/SearchTagCell.h"
#include "ReaderMoxSDK/books/search/SearchTagCloud.h"

#include "ReaderMoxSDK/storefront/sections/BookCitySectionFooterView.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchRecom.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

// The palette's Window colour is painted only when autoFillBackground is on.
void setBackground(QWidget* view, const QColor& color)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

} // namespace

BookSearchViewController::BookSearchViewController(const QVariantMap&, const RouteCaptures&)
    : m_searchSuggestionVC(new SearchSuggestionViewController)
    , m_searchResultVC(new SearchResultViewController)
    , m_histories(SdkPaths::kSearchHistoriesPath())
{
    setTitle(QStringLiteral("搜索"));
}

BookSearchViewController::~BookSearchViewController()
{
    // Children added to the page are deleted with it; ones never added are ours.
    if (m_searchSuggestionVC && !m_searchSuggestionVC->parentViewController())
        delete m_searchSuggestionVC.data();
    if (m_searchResultVC && !m_searchResultVC->parentViewController())
        delete m_searchResultVC.data();
}

SearchSuggestionViewController* BookSearchViewController::suggestionScreen()
{
    // The QPointer goes null when a host deletes the child. A new child is installed right away
    // only if the view exists; otherwise viewDidLoad installs it.
    if (!m_searchSuggestionVC) {
        m_searchSuggestionVC = new SearchSuggestionViewController;
        if (isViewLoaded())
            installLayer(m_searchSuggestionVC);
    }
    return m_searchSuggestionVC;
}

SearchResultViewController* BookSearchViewController::resultScreen()
{
    if (!m_searchResultVC) {
        m_searchResultVC = new SearchResultViewController;
        if (isViewLoaded())
            installLayer(m_searchResultVC);
    }
    return m_searchResultVC;
}

void BookSearchViewController::installLayer(ViewController* child)
{
    // The guard keeps a child from being parented and added a second time.
    if (child->parentViewController() == this)
        return;
    // The child starts hidden and fills the page; showLayer later brings it forward.
    child->view()->hide();
    child->view()->setParent(view());
    child->view()->setGeometry(view()->rect());
    addChild(child);
}

void BookSearchViewController::hideChildLayers()
{
    // Either pointer may be null after a deletion, so each one is checked.
    for (ViewController* child : { static_cast<ViewController*>(m_searchSuggestionVC.data()),
             static_cast<ViewController*>(m_searchResultVC.data()) }) {
        if (child)
            child->view()->hide();
    }
}

TextField* BookSearchViewController::textField()
{
    // Built on first use, normally from setUpNavigationItem. Setting this page as delegate routes
    // return presses to textFieldShouldReturn.
    if (!m_textField) {
        m_textField = new TextField(view());
        m_textField->setObjectName(QStringLiteral("textField"));
        m_textField->setFont(systemFont(14));
        m_textField->setPlaceholderText(QStringLiteral("搜索"));
        m_textField->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
        m_textField->setTextColor(kColor4A);
        m_textField->setDelegate(this);
        connect(m_textField, &TextField::editingChanged, this, [this](const QString& text) { textFieldEditChanged(text); });
    }
    return m_textField;
}

void BookSearchViewController::loadView()
{
    auto* view = new QWidget;
    setBackground(view, Qt::white);

    // Neither layer is in a layout; viewDidLayoutSubviews gives each the full rect.
    m_searchRecomCv = new CollectionView(CollectionView::ScrollDirection::Vertical, view);
    m_searchRecomCv->setObjectName(QStringLiteral("searchRecomCv"));
    m_searchRecomCv->setFrameShape(QFrame::NoFrame);

    m_containerHistoryTv = new QWidget(view);
    m_containerHistoryTv->setObjectName(QStringLiteral("containerHistoryTv"));
    setBackground(m_containerHistoryTv, Qt::white);
    auto* historyLayout = new QVBoxLayout(m_containerHistoryTv);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    m_searchHistoryTv = new TableView(m_containerHistoryTv);
    m_searchHistoryTv->setObjectName(QStringLiteral("searchHistoryTv"));
    m_searchHistoryTv->setFrameShape(QFrame::NoFrame);
    historyLayout->addWidget(m_searchHistoryTv);
    // Shown once the keyboard comes up over an existing history.
    m_containerHistoryTv->hide();

    // The footer has no parent yet; viewDidLoad wraps it in the table's footer widget.
    m_footerView = new QWidget;
    m_footerView->setObjectName(QStringLiteral("footerView"));
    auto* clearAll = new Button(m_footerView);
    clearAll->setObjectName(QStringLiteral("btnClearAll"));
    // The tag is what btnDidClicked checks before clearing.
    clearAll->setTag(kClearAllTag);
    clearAll->setTitle(QStringLiteral("清空搜索历史"));
    clearAll->setTitleColor(kColor9B);
    clearAll->setFont(systemFont(13));
    connect(clearAll, &Button::clicked, this, [this, clearAll] { btnDidClicked(clearAll); });
    auto* footerLayout = new QVBoxLayout(m_footerView);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->addWidget(clearAll);
    setView(view);
}

void BookSearchViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setUpNavigationItem();

    // Both children start hidden. Their order here does not matter, because showLayer raises
    // whichever is needed.
    installLayer(suggestionScreen());
    installLayer(resultScreen());

    m_searchHistoryTv->registerClass<SearchSuggestCell>();
    m_searchHistoryTv->setRowHeight(kHistoryRowHeight);
    auto* footer = new QWidget;
    // The wrapper is 48 high and as wide as the screen.
    footer->resize(int(kScreenWidth()), 48);
    auto* footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->addWidget(m_footerView);
    m_searchHistoryTv->setTableFooterView(footer);
    m_searchHistoryTv->setDataSource(this);
    m_searchHistoryTv->setDelegate(this);

    registerRecommendationViews();
    m_searchRecomCv->setDataSource(this);
    m_searchRecomCv->setDelegate(this);

    NotificationCenter::defaultCenter().addObserver(this, KeyboardDidShowNotification, [this](const Notification& note) {
        // Keyboard notes from other fields are ignored.
        if (note.object == m_textField)
            keyboardDidShow();
    });
    // The request is sent once the data source is set, so the reload in showRecommendations has a
    // source to read.
    requestRecommendations();
}

void BookSearchViewController::viewDidLayoutSubviews()
{
    const QRect frame = view()->rect();
    // Every layer, child views included, is resized to the page on each layout pass.
    for (QWidget* layer : { static_cast<QWidget*>(m_searchRecomCv.data()), m_containerHistoryTv.data() })
        layer->setGeometry(frame);
    for (ViewController* child : childViewControllers())
        child->view()->setGeometry(frame);
}

void BookSearchViewController::setUpNavigationItem()
{
    NavigationItem* item = navigationItem();
    // The back button is removed, so only Cancel leaves the page.
    item->setLeftBarButtonItem(nullptr);
    item->setHidesBackButton(true);

    m_cancelButton = new Button;
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->resize(40, 36);
    m_cancelButton->setFont(systemFont(16));
    m_cancelButton->setTitleColor(QColor(86, 86, 86));
    m_cancelButton->setTitle(QStringLiteral("取消"));
    connect(m_cancelButton, &Button::clicked, this, [this] { cancelAction(); });
    item->setRightBarButtonItem(new BarButtonItem(m_cancelButton.data()));

    item->setTitleView(new SearchBarView(textField()));
}

void BookSearchViewController::requestRecommendations()
{
    // If the page is gone before the response arrives, the callback does nothing.
    const QPointer<BookSearchViewController> self(this);
    NetWorkManger::request(RequestSearchRecom(UserManager::shared().currentUserId()), view(), false,
        [self](const ResponData& respon) {
            if (self)
                self->showRecommendations(respon);
        });
}

void BookSearchViewController::showRecommendations(const ResponData& respon)
{
    if (respon.result() != ResponResult::success) {
        // The failure belongs to the recommendation layer: a late one stays
        // behind the suggestions or results in front, and the retry a user
        // sees is always that of the layer it stands on.
        const QPointer<BookSearchViewController> self(this);
        // The retry sends the same request again through requestRecommendations.
        showFaildView(m_searchRecomCv, SpaceView::PositionType::center(0), [self](QPushButton*) {
            if (self)
                self->requestRecommendations();
        });
        return;
    }
    const std::optional<QList<BookListModel>> modules = ListDecoding::decodeList<BookListModel>(respon);
    // A response that cannot be decoded leaves the list as it was.
    if (!modules)
        return;
    // Modules are appended, so each successful response adds its sections after any existing ones.
    m_dataArray.append(*modules);
    m_searchRecomCv->reloadData();
}

void BookSearchViewController::showLayer(QWidget* layer)
{
    // Raising puts the layer in front of every sibling in the page view.
    layer->show();
    layer->raise();
}

void BookSearchViewController::keyboardDidShow()
{
    // With text, the suggestions come forward over whatever else is showing. With empty text, the
    // history appears only if it has entries; otherwise nothing changes.
    if (!textField()->text().isEmpty()) {
        showLayer(suggestionScreen()->view());
    } else if (!m_histories.isEmpty()) {
        hideChildLayers();
        m_searchHistoryTv->reloadData();
        showLayer(m_containerHistoryTv);
    }
}

void BookSearchViewController::textFieldEditChanged(const QString& text)
{
    if (!text.isEmpty()) {
        // Every non-empty edit brings the suggestions forward again and sends them the whole text.
        showLayer(suggestionScreen()->view());
        autoThinkAction();
        return;
    }
    // With empty text the child layers are hidden. The history container shows only when it has
    // entries, and otherwise the recommendations show through.
    hideChildLayers();
    m_containerHistoryTv->setHidden(m_histories.isEmpty());
    m_searchHistoryTv->reloadData();
    m_containerHistoryTv->raise();
}

void BookSearchViewController::autoThinkAction()
{
    suggestionScreen()->setKeyword(textField()->text());
}

void BookSearchViewController::cancelAction()
{
    // The keyboard is dismissed before the page is popped.
    textField()->resignFirstResponder();
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

bool BookSearchViewController::textFieldShouldReturn(TextField* field)
{
    // Surrounding spaces are removed and the trimmed text is written back, e.g. "  abc " becomes
    // "abc". Text that is only spaces ends up as an empty field and returns false.
    const QString text = field->text().trimmed();
    if (text != field->text())
        field->setText(text);
    if (text.isEmpty())
        return false;
    field->resignFirstResponder();
    // The history table is reloaded so it reflects the query just submitted.
    m_histories.submit(text);
    m_searchHistoryTv->reloadData();
    // resultScreen may create a fresh child. Its view is shown before it receives the keyword.
    SearchResultViewController* results = resultScreen();
    showLayer(results->view());
    results->setKeyWord(text);
    // The search is tracked only when an analytics instance exists.
    if (AnalyticsClient* analytics = AnalyticsClient::sharedInstance())
        analytics->track(QStringLiteral("search_click"), { { QStringLiteral("key_word"), text } });
    return true;
}

void BookSearchViewController::btnDidClicked(Button* sender)
{
    // Only the clear-all tag does anything.
    if (!sender || sender->tag() != kClearAllTag)
        return;
    m_histories.clear();
    m_searchHistoryTv->reloadData();
    // With no history left, the recommendations show again.
    m_containerHistoryTv->hide();
}

void BookSearchViewController::deleteHistory(const QString& entry)
{
    // Entries are removed by text, which matches the entry each row captures in cellForRow.
    m_histories.remove(entry);
    m_searchHistoryTv->reloadData();
    if (m_histories.isEmpty()) {
        // Deleting the last entry also hides the child layers, leaving the recommendations in
        // front.
        hideChildLayers();
        m_containerHistoryTv->hide();
    }
}

int BookSearchViewController::numberOfRows(TableView*, int)
{
    return int(m_histories.entries().size());
}

TableViewCell* BookSearchViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueReusableCell<SearchSuggestCell>();
    // value() gives an empty string for a row out of range.
    const QString entry = m_histories.entries().value(indexPath.row);
    if (!cell)
        return cell;
    cell->lbSearchText()->setText(entry);
    cell->ivIcon()->setImage(SDKImageLoader::image(QStringLiteral("mox_sdk_history")).toImage());
    // The callback holds the entry's text, so it still removes the right entry even if the rows
    // shift.
    cell->btnDel()->show();
    // The row deletes the entry it shows, wherever that entry stands by then.
    const QPointer<BookSearchViewController> self(this);
    cell->delHistory = [self, entry] {
        if (self)
            self->deleteHistory(entry);
    };
    return cell;
}

qreal BookSearchViewController::heightForRow(TableView*, const IndexPath&)
{
    return kHistoryRowHeight;
}

void BookSearchViewController::didSelectRow(TableView*, const IndexPath& indexPath)
{
    // The history can change between display and tap, so the row is checked first.
    if (indexPath.row < 0 || indexPath.row >= m_histories.entries().size())
        return;
    TextField* field = textField();
    // Picking a row runs the same path as typing the text and pressing return, including recording
    // it again.
    field->setText(m_histories.entries().at(indexPath.row));
    textFieldShouldReturn(field);
}

void BookSearchViewController::didScroll(TableView* tableView)
{
    // Only a user drag dismisses the keyboard; programmatic scrolling leaves it up.
    if (tableView->isDragging())
        TextField::endEditing(tableView);
}

// The recommendation list: one section per module, in the service's order
// (hot words, ranked books, the grid).

void BookSearchViewController::registerRecommendationViews()
{
    // Each cell, header and footer class used below is registered before viewDidLoad sets the data
    // source.
    m_searchRecomCv->registerClass<SearchTagCell>();
    m_searchRecomCv->registerClass<SearchItemCell>();
    m_searchRecomCv->registerClass<SearchBookHorizonCell>();
    m_searchRecomCv->registerClass<BookCitySectionHeaderView>();
    m_searchRecomCv->registerClass<BookCitySectionFooterView>();
}

std::optional<BookListModel> BookSearchViewController::module(int section) const
{
    // Out of range gives nothing; otherwise a copy of the module is returned.
    if (section < 0 || section >= m_dataArray.size())
        return std::nullopt;
    return m_dataArray.at(section);
}

QList<BookListModel> BookSearchViewController::currentBatch() const
{
    // The hot words are taken from the first module, and m_step selects which batch of them to
    // use. With no data the batch is empty.
    return SearchTagCloud::batch(m_dataArray.isEmpty() ? QList<BookListModel>() : m_dataArray.first().items, m_step);
}

float BookSearchViewController::calculateTagViewHeight(const QList<BookListModel>& batch) const
{
    // The width matches the 15-point left and right insets from insetForSection.
    return float(SearchTagCloud::height(batch, kScreenWidth() - 30));
}

int BookSearchViewController::numberOfSections(CollectionView*)
{
    return int(m_dataArray.size());
}

int BookSearchViewController::numberOfItems(CollectionView*, int section)
{
    const std::optional<BookListModel> module = this->module(section);
    if (!module)
        return 0;
    // An unknown moduleType maps to -1, which matches no case and gives 0 items. Hot words use one
    // item that holds the whole cloud. The ranked and grid lists are capped, e.g. a ranked module
    // with 10 books shows 6.
    switch (searchModuleItem(module->moduleType).value_or(SearchModuleItem(-1))) {
    case SearchModuleItem::guess_like:
        return 1;
    case SearchModuleItem::six_book:
        return int(std::min<qsizetype>(module->items.size(), 6));
    case SearchModuleItem::forty_book:
        return int(std::min<qsizetype>(module->items.size(), 40));
    }
    return 0;
}

ReusableView* BookSearchViewController::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    const std::optional<BookListModel> module = this->module(indexPath.section);
    // A missing module or an unknown kind gives a null cell.
    const std::optional<SearchModuleItem> kind = module ? searchModuleItem(module->moduleType) : std::nullopt;
    if (!kind)
        return nullptr;
    // value() gives a default model when the row is past the items, as for the cloud's row 0 in an
    // empty module.
    const BookListModel item = module->items.value(indexPath.row);
    ReusableView* cell = nullptr;
    switch (*kind) {
    case SearchModuleItem::guess_like: {
        auto* cloud = collectionView->dequeueReusableView<SearchTagCell>();
        // The cloud receives every item; setStep below picks the batch to show.
        cloud->setSearchModule(module->items);
        cell = cloud;
        break;
    }
    case SearchModuleItem::six_book: {
        auto* ranked = collectionView->dequeueReusableView<SearchItemCell>();
        ranked->setBkModel(item);
        ranked->setIdx(indexPath.row);
        cell = ranked;
        break;
    }
    case SearchModuleItem::forty_book: {
        auto* tile = collectionView->dequeueReusableView<SearchBookHorizonCell>();
        tile->setBkModel(item);
        cell = tile;
        break;
    }
    }
    BookAnalytics::setStatModule(cell, module->moduleDesc);
    BookAnalytics::setStatPage(cell, QStringLiteral("搜索"));
    // The cloud reports its batch shown when it lays it out, so its page and
    // module are set first.
    if (auto* cloud = qobject_cast<SearchTagCell*>(cell))
        cloud->setStep(m_step);
    return cell;
}

ReusableView* BookSearchViewController::viewForSupplementaryElement(
    CollectionView* collectionView, ElementKind kind, const IndexPath& indexPath)
{
    // Footers are returned without setup.
    if (kind == ElementKind::Footer)
        return collectionView->dequeueReusableView<BookCitySectionFooterView>();
    auto* header = collectionView->dequeueReusableView<BookCitySectionHeaderView>();
    const std::optional<BookListModel> module = this->module(indexPath.section);
    // A null header, or a section with no module, is returned unconfigured.
    if (!header || !module)
        return header;
    // Only the hot-word section shows the change button and its label; the other sections get an
    // empty label.
    const bool hotWords = searchModuleItem(module->moduleType) == SearchModuleItem::guess_like;
    header->lbTitle()->setText(module->name);
    header->btnChange()->setVisible(hotWords);
    header->containerMoreView()->show();
    header->ivLine()->show();
    header->ivMore()->hide();
    header->lbMore()->setText(hotWords ? QStringLiteral("换一换") : QString());
    const QPointer<BookSearchViewController> self(this);
    // The section is copied into the callback, and the QPointer keeps a late tap from reaching a
    // deleted page.
    const int section = indexPath.section;
    header->executeSwitchAction = [self, section] {
        if (self)
            self->switchBatch(section);
    };
    return header;
}

void BookSearchViewController::switchBatch(int section)
{
    // The step advances by SearchTagCloud::nextStep over the first module's item count; with no
    // data it resets to 0. Only the tapped section reloads.
    m_step = m_dataArray.isEmpty() ? 0 : SearchTagCloud::nextStep(m_step, m_dataArray.first().items.size());
    m_searchRecomCv->reloadSections({ section });
}

QSizeF BookSearchViewController::sizeForItem(CollectionView*, const IndexPath& indexPath)
{
    const std::optional<BookListModel> module = this->module(indexPath.section);
    // Ranked and grid items take half of this width, making two columns. On a 375-wide screen that
    // is 345 and 172.5.
    const qreal width = kScreenWidth() - 30;
    switch (module ? searchModuleItem(module->moduleType).value_or(SearchModuleItem(-1)) : SearchModuleItem(-1)) {
    case SearchModuleItem::guess_like:
        // The cloud's height for the current batch, plus 40.
        return QSizeF(width, calculateTagViewHeight(currentBatch()) + 40);
    case SearchModuleItem::six_book:
        return QSizeF(width * 0.5, 36);
    case SearchModuleItem::forty_book:
        return QSizeF(width * 0.5, 80);
    }
    return QSizeF();
}

QMarginsF BookSearchViewController::insetForSection(CollectionView*, int section)
{
    // The choice is by position: only the second section gets 10 points of top and bottom inset.
    const qreal vertical = section == 1 ? 10 : 0;
    return QMarginsF(15, vertical, 15, vertical);
}

qreal BookSearchViewController::minimumLineSpacing(CollectionView*, int)
{
    return 0;
}

qreal BookSearchViewController::minimumInteritemSpacing(CollectionView*, int)
{
    return 0;
}

QSizeF BookSearchViewController::referenceSizeForHeader(CollectionView*, int)
{
    return QSizeF(kScreenWidth(), 52);
}

QSizeF BookSearchViewController::referenceSizeForFooter(CollectionView*, int section)
{
    // The third section has no footer; every other section gets an 8-high footer.
    return section == 2 ? QSizeF() : QSizeF(kScreenWidth(), 8);
}

void BookSearchViewController::willDisplayCell(CollectionView*, ReusableView* cell, const IndexPath& indexPath)
{
    // Every cell reports a show stat as it is displayed.
    BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
}

void BookSearchViewController::didSelectItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    const std::optional<BookListModel> module = this->module(indexPath.section);
    if (!module)
        return;
    // The select stat is sent before the kind check, so hot-word taps are counted but open no
    // book. A row past the items also opens nothing.
    BookAnalytics::statDidSelect(collectionView->cellForItem(indexPath), this, indexPath, std::nullopt);
    if (searchModuleItem(module->moduleType) == SearchModuleItem::guess_like || indexPath.row >= module->items.size())
        return;
    QHRoute::open(module->items.at(indexPath.row).bookId);
}

void BookSearchViewController::didScroll(CollectionView* collectionView)
{
    // As with the history table, only a drag dismisses the keyboard.
    if (collectionView->isDragging())
        TextField::endEditing(collectionView);
}

} // namespace moxsdk
