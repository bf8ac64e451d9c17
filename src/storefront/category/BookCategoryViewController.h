#pragma once

#include "ReaderMoxSDK/storefront/category/CategoryFilter.h"

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/TableViewDelegate.h"

#include <QPointer>

#include <optional>

#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

class KDDropView;

// The books of one sub-category, 20 a page, narrowed by the drop-down
// filter (status and word count; for a list of finished books, "isOver" "1",
// the sub-category instead of the status). The finished list fetches its
// sub-categories and keeps them in the "category" file.
class BookCategoryViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    static QString routeRegexKey() { return QStringLiteral("moxpath://category/(\\d+)"); }
    static constexpr const char* kEmptyTitle = "没有找到作品，换个筛选条件试试～";

    BookCategoryViewController(const QVariantMap& params, const RouteCaptures& captures, QObject* parent = nullptr);
    ~BookCategoryViewController() override;

    std::optional<qint64> categoryId() const { return m_categoryId; }
    std::optional<QString> name() const { return m_name; }
    QString isOver() const { return m_isOver; }
    bool isFinishedList() const { return m_isOver == QLatin1String("1"); }
    const CategoryFilter& filter() const { return m_filter; }
    const QList<BookListModel>& booklists() const { return m_booklists; }
    const QList<BookListModel>& categorys() const { return m_categorys; }
    TableView* categoryTv() const { return m_categoryTv; }
    Button* filterButton() const { return m_filterButton; }
    PagedListLoader* loader() const { return m_loader; }
    // Made on first use.
    KDDropView* dropView();

    void sendNetworkRequest(std::function<void(const ResponData&)> callback) override;
    void refreshData() override;
    void loadMoreData() override;
    // Fetches the sub-categories of the finished list's filter.
    void requestCategory();
    // The filter button: opens or closes the drop-down.
    void showFilterView();

    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override;
    void willDisplayCell(TableView* tableView, TableViewCell* cell, const IndexPath& indexPath) override;
    void didSelectRow(TableView* tableView, const IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString stateKey() const;
    void showPage(const QList<BookListModel>& books, bool firstPage);
    void setCategorys(const QList<BookListModel>& categorys);
    void filterConfirmed(int statusIndex, qint64 categoryId, int wordCountIndex);

    std::optional<qint64> m_categoryId;
    std::optional<QString> m_name;
    QString m_isOver;
    QPointer<TableView> m_categoryTv;
    QPointer<KDDropView> m_dropView;
    QPointer<Button> m_filterButton;
    QList<BookListModel> m_booklists;
    CategoryFilter m_filter;
    QList<BookListModel> m_categorys;
    QPointer<PagedListLoader> m_loader;
};

} // namespace moxsdk
