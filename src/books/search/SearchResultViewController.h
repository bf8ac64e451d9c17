#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include <QPointer>

namespace moxsdk {

// The result layer of the search page: the books found for the submitted
// query, twenty a page, with pull-down refresh and pull-up loading. Each
// page answer belongs to the query and page it was asked for. A tap opens
// the book's detail page.
class SearchResultViewController : public BaseViewController,
                                   public CollectionViewDataSource,
                                   public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    explicit SearchResultViewController(QObject* parent = nullptr);

    CollectionView* searchResultCv() const { return m_searchResultCv; }
    PagedListLoader* loader() const { return m_loader; }
    const QList<BookListModel>& booklists() const { return m_booklists; }

    QString keyWord() const { return m_keyWord; }
    // Starts a new search from page 1, whatever the value.
    void setKeyWord(const QString& keyWord);

    void refreshData() override;
    void loadMoreData() override;

    int numberOfItems(CollectionView* collectionView, int section) override;
    ReusableView* cellForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QMarginsF insetForSection(CollectionView* collectionView, int section) override;
    qreal minimumLineSpacing(CollectionView* collectionView, int section) override;
    qreal minimumInteritemSpacing(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForHeader(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForFooter(CollectionView* collectionView, int section) override;
    void willDisplayCell(CollectionView* collectionView, ReusableView* cell, const IndexPath& indexPath) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::optional<QList<BookListModel>> decodePage(const ResponData& respon);
    void showPage(const QList<BookListModel>& books, const PageRequest& request);

    QPointer<CollectionView> m_searchResultCv;
    QPointer<PagedListLoader> m_loader;
    QList<BookListModel> m_booklists;
    QString m_keyWord;
    // "hasMore" of the page being shown, when it said.
    std::optional<bool> m_hasMore;
};

} // namespace moxsdk
