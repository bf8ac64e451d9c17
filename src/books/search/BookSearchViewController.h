#pragma once

#include "ReaderMoxSDK/books/search/SearchHistories.h"
#include "ReaderMoxSDK/books/search/SearchResultViewController.h"
#include "ReaderMoxSDK/books/search/SearchSuggestionViewController.h"

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/route/UrlRouteProtocol.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/TextFieldDelegate.h"

#include <QPointer>

namespace moxsdk {

class SearchTagLabel;
class TextField;

// The search page ("moxpath://search"): the search field in the navigation
// bar over four layers: the recommendations (hot words in batches, ranked
// books, a grid of books), the history of submitted queries, the suggestions
// for the text being typed and the results of the submitted query. The
// history is kept in a file of its own and outlives the page.
class BookSearchViewController : public BaseViewController,
                                 public TextFieldDelegate,
                                 public TableViewDataSource,
                                 public TableViewDelegate,
                                 public CollectionViewDataSource,
                                 public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    static constexpr int kClearAllTag = 102;
    static constexpr qreal kHistoryRowHeight = 48;

    BookSearchViewController(const QVariantMap& params, const RouteCaptures& captures);
    ~BookSearchViewController() override;
    static QString routeRegexKey() { return QStringLiteral("moxpath://search"); }

    int step() const { return m_step; }
    const QList<BookListModel>& dataArray() const { return m_dataArray; }
    QWidget* footerView() const { return m_footerView; }
    QWidget* containerHistoryTv() const { return m_containerHistoryTv; }
    TableView* searchHistoryTv() const { return m_searchHistoryTv; }
    CollectionView* searchRecomCv() const { return m_searchRecomCv; }
    SearchSuggestionViewController* searchSuggestionVC() const { return m_searchSuggestionVC; }
    SearchResultViewController* searchResultVC() const { return m_searchResultVC; }
    const QStringList& searchHistories() const { return m_histories.entries(); }
    TextField* textField();
    Button* cancelButton() const { return m_cancelButton; }

    // Leaves the page.
    void cancelAction();
    // The buttons of the page's layers, told apart by tag.
    void btnDidClicked(Button* sender);
    // Brings up the layer the field's text calls for.
    void keyboardDidShow();
    void textFieldEditChanged(const QString& text);
    // Asks for suggestions for the field's text.
    void autoThinkAction();

    // Submits the trimmed text; false when there is nothing to search for.
    bool textFieldShouldReturn(TextField* textField) override;

    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override;
    void didSelectRow(TableView* tableView, const IndexPath& indexPath) override;
    void didScroll(TableView* tableView) override;

    int numberOfSections(CollectionView* collectionView) override;
    int numberOfItems(CollectionView* collectionView, int section) override;
    ReusableView* cellForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    ReusableView* viewForSupplementaryElement(CollectionView* collectionView, ElementKind kind, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QMarginsF insetForSection(CollectionView* collectionView, int section) override;
    qreal minimumLineSpacing(CollectionView* collectionView, int section) override;
    qreal minimumInteritemSpacing(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForHeader(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForFooter(CollectionView* collectionView, int section) override;
    void willDisplayCell(CollectionView* collectionView, ReusableView* cell, const IndexPath& indexPath) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    void didScroll(CollectionView* collectionView) override;

    // The height of the hot-word cloud of a batch.
    float calculateTagViewHeight(const QList<BookListModel>& batch) const;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setUpNavigationItem();
    void registerRecommendationViews();
    void requestRecommendations();
    void showRecommendations(const ResponData& respon);
    void deleteHistory(const QString& entry);
    void showLayer(QWidget* layer);
    void installLayer(ViewController* child);
    // The child screens, made afresh when the former one went.
    SearchSuggestionViewController* suggestionScreen();
    SearchResultViewController* resultScreen();
    // Hides the children's layers that exist.
    void hideChildLayers();
    void switchBatch(int section);
    QList<BookListModel> currentBatch() const;
    std::optional<BookListModel> module(int section) const;

    int m_step = 0;
    QList<BookListModel> m_dataArray;
    QPointer<QWidget> m_footerView;
    QPointer<QWidget> m_containerHistoryTv;
    QPointer<TableView> m_searchHistoryTv;
    QPointer<CollectionView> m_searchRecomCv;
    // A host may delete either child; the next layer shown gets a fresh one.
    QPointer<SearchSuggestionViewController> m_searchSuggestionVC;
    QPointer<SearchResultViewController> m_searchResultVC;
    SearchHistories m_histories;
    QPointer<TextField> m_textField;
    QPointer<Button> m_cancelButton;
};

} // namespace moxsdk
