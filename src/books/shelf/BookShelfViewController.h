#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"
#include "ReaderMoxSDK/platform/ui/views/PopupMenu.h"

#include <QList>
#include <QPointer>

namespace moxsdk {

class Button;
class CollectionView;
class RefreshHeader;

// The shelf tab: the current user's books from the local shelf table, as a
// cover grid or a list, brought in line with the server shelf on every
// appearance. A book opens the reader; the trailing add tile and the empty
// state lead to the store front; the bar's "more" menu leads to the browse
// history, batch management, the other layout and customer service.
class BookShelfViewController : public BaseViewController,
                                public CollectionViewDataSource,
                                public CollectionViewDelegateFlowLayout,
                                public PopupMenuDelegate {
    Q_OBJECT
public:
    // User default: true for the cover grid, false for the list.
    static inline const QString kShowModeKey = QStringLiteral("BookShelfShowMode");
    static constexpr int kFindBookTag = 101;
    static constexpr int kSearchTag = 102;
    static constexpr int kMoreTag = 103;
    static constexpr int kMenuWidth = 140;

    explicit BookShelfViewController(QObject* parent = nullptr);

    CollectionView* collectionView() const { return m_collectionView; }
    Button* btnFindBook() const { return m_btnFindBook; }
    QWidget* containerView() const { return m_containerView; }
    Button* btnMore() const { return m_btnMore; }
    Button* btnSearch() const { return m_btnSearch; }
    bool isVertical() const { return m_isVertical; }
    bool isEnableService() const { return m_isEnableService; }
    const QList<BookShelfDBModel>& bookshelfs() const { return m_bookshelfs; }
    PopupMenu* dropMenu() const { return m_dropMenu; }

    void refreshData() override;
    // The callback is carried along to a retry and never called.
    void sendNetworkRequest(std::function<void(const ResponData&)> callback) override;
    void btnDidClicked(Button* sender);

    int numberOfItems(CollectionView* collectionView, int section) override;
    ReusableView* cellForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QMarginsF insetForSection(CollectionView* collectionView, int section) override;
    qreal minimumLineSpacing(CollectionView* collectionView, int section) override { return 0; }
    qreal minimumInteritemSpacing(CollectionView* collectionView, int section) override { return 0; }
    QSizeF referenceSizeForHeader(CollectionView* collectionView, int section) override { return {}; }
    QSizeF referenceSizeForFooter(CollectionView* collectionView, int section) override { return {}; }
    void willDisplayCell(CollectionView* collectionView, ReusableView* cell, const IndexPath& indexPath) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& indexPath) override;

    void popupMenuDidSelect(PopupMenu* menu, int index) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Shows the table's rows as they are now.
    void reloadShelf();
    void reloadShelfIfChanged();
    void syncFinished(bool synced, std::function<void(const ResponData&)> callback);
    void selectStoreFront();
    void showMenu();
    void toggleLayout();
    void openCustomerService();
    void push(ViewController* screen);

    CollectionView* m_collectionView = nullptr;
    Button* m_btnFindBook = nullptr;
    QWidget* m_containerView = nullptr;
    Button* m_btnMore = nullptr;
    Button* m_btnSearch = nullptr;
    RefreshHeader* m_header = nullptr;
    bool m_isVertical = false;
    bool m_isEnableService = true;
    QList<BookShelfDBModel> m_bookshelfs;
    QPointer<PopupMenu> m_dropMenu;
};

} // namespace moxsdk
