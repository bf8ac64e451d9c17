#pragma once

#include "ReaderMoxSDK/core/models/BillBoard.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/TableViewDelegate.h"

#include <QPointer>

#include <optional>

#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"

namespace moxsdk {

// One audience's page of the rank screen: its billboards on the left and the
// chosen billboard's books on the right, 20 a page. Each billboard keeps its
// last first page, so choosing it again shows that page without a request.
class BookRankChildViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kBillboardRowHeight = 54;
    static constexpr int kBookRowHeight = 90;
    static constexpr int kBillboardColumnWidth = 90;

    explicit BookRankChildViewController(QObject* parent = nullptr);
    ~BookRankChildViewController() override;

    // 0 boys, 1 girls; set before the view loads.
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int pageIndex) { m_pageIndex = pageIndex; }
    int selectedIndex() const { return m_selectedIndex; }
    QWidget* containerView() const { return m_containerView; }
    TableView* rankTv() const { return m_rankTv; }
    TableView* bookTv() const { return m_bookTv; }
    const QList<BillBoard>& billboards() const { return m_billboards; }
    // The billboard whose books are asked for.
    std::optional<BillBoard> selectedBillBoard() const;
    const QList<BookListModel>& booklists() const { return m_booklists; }
    PagedListLoader* loader() const { return m_loader; }

    // Picks the billboard to show once billboards are there: the stored
    // selection while there is one, else the first.
    void switchFixedLocation();
    // Asks for page 1 of the selected billboard.
    void sendSwitchChannel();
    void refreshData() override;
    void loadMoreData() override;

    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override;
    void willDisplayCell(TableView* tableView, TableViewCell* cell, const IndexPath& indexPath) override;
    void didSelectRow(TableView* tableView, const IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void requestBillboards();
    void showBillboards(const QList<BillBoard>& billboards);
    void select(int row);
    void chooseBillboard(int row);
    void showBooks(const QList<BookListModel>& books, const PageRequest& request);
    QString audience() const;
    static QString stateKey(qint64 billboardId) { return QString::number(billboardId); }

    int m_pageIndex = 0;
    int m_selectedIndex = 0;
    bool m_hasSelection = false;
    QPointer<QWidget> m_containerView;
    QPointer<TableView> m_rankTv;
    QPointer<TableView> m_bookTv;
    QList<BillBoard> m_billboards;
    QList<BookListModel> m_booklists;
    QPointer<PagedListLoader> m_loader;
    quint64 m_billboardSequence = 0;
};

} // namespace moxsdk
