/*
 * Declares the end-of-book controller, which acts as its own collection-view data source and
 * flow-layout delegate. Its route pattern's single capture supplies the book id. Its loaded books,
 * ad height, list and loader are kept privately and exposed read-only.
 */
#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"

#include <QPointer>

namespace moxsdk {

class BookEndViewControllerAdDelegate;

// The page after a book's last page, "阅读完毕": the end-of-book banner, up to
// four recommended books under "你可能还喜欢", and the host's end-of-book
// advertisement when the host offers one. Opened by route only.
class BookPageEndViewController : public BaseViewController,
                                  public CollectionViewDataSource,
                                  public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    // This caps the number of cells; the loader may deliver more books than this.
    static constexpr int kShownBooks = 4;

    BookPageEndViewController(const QVariantMap& params, const RouteCaptures& captures);

    // The (\d+) group is the first route capture, which the constructor parses as the book id.
    static QString routeRegexKey() { return QStringLiteral("moxpath://endpage/(\\d+)"); }

    CollectionView* pageEndCv() const { return m_pageEndCv; }
    qint64 bookId() const { return m_bookId; }
    double adHeight() const { return m_adHeight; }
    const QList<BookListModel>& booksArray() const { return m_booksArray; }
    PagedListLoader* loader() const { return m_loader; }

    void sendNetworkRequest(std::function<void(const ResponData&)> callback) override;
    void refreshData() override;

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

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // The values are the collection-view section indices. The ad section comes last, so leaving it
    // out of the section count does not move the other two.
    enum Section { BannerSection = 0, BooksSection = 1, AdSection = 2 };

    BookEndViewControllerAdDelegate* adDelegate() const;
    bool showsAd();
    void showBooks(const QList<BookListModel>& books, const PageRequest& request);
    void configureAdCell(ReusableView* cell);
    void adRendered(QSize size);

    // The guard becomes null when the widget is destroyed, so checks such as the loader's
    // hasContent do not touch a dead list.
    QPointer<CollectionView> m_pageEndCv;
    qint64 m_bookId = 0;
    // 0.01 until the host's view reports its rendered size.
    double m_adHeight = 0.01;
    // The host's view the advertisement cell shows; only its size counts.
    QPointer<QWidget> m_adView;
    // Holds every loaded page of books, including those beyond the ones shown.
    QList<BookListModel> m_booksArray;
    // Created with this controller as its Qt parent in viewDidLoad; null before that.
    QPointer<PagedListLoader> m_loader;
};

} // namespace moxsdk
