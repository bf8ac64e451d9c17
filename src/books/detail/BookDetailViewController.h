#pragma once

#include "ReaderMoxSDK/books/detail/BookDetailBackdrop.h"
#include "ReaderMoxSDK/books/detail/BookDetailHeaderView.h"
#include "ReaderMoxSDK/books/detail/BookDetailModuleItem.h"

#include "ReaderMoxSDK/core/models/BookDetailModel.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace moxsdk {

// The modules the page shows, one section each. Shared so that the ad cell
// can keep the host's view and its height in its module.
using BookDetailModules = QList<std::shared_ptr<BookDetailModel>>;

// One book before it is read: the header with cover and facts over the
// blurred cover, the service's modules (introduction, first chapter,
// rights, advertisements) in a table, and a bottom bar to put the book on
// the shelf or start reading. The navigation bar fades in as the table
// scrolls up.
class BookDetailViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
    // Read by the reader when it drops a repeated detail page of the same book.
    Q_PROPERTY(qint64 bookId READ bookIdValue)
public:
    enum Tag { kAddShelfTag = 102, kStartReadTag = 103, kShrinkTag = 104 };
    // The offset over which the bar fades in.
    static constexpr qreal kFadeDistance = 250;

    BookDetailViewController(const QVariantMap& params, const RouteCaptures& captures);
    ~BookDetailViewController() override;
    static QString routeRegexKey() { return QStringLiteral("moxpath://book/(\\d+)"); }

    const std::optional<qint64>& bookId() const { return m_bookId; }
    const std::optional<BookListModel>& booklist() const { return m_booklist; }
    const BookDetailModules& dataArray() const { return m_dataArray; }
    bool isBookIntroExpand() const { return m_isBookIntroExpand; }
    bool isFirstChapterExpand() const { return m_isFirstChapterExpand; }
    int idxBookFirstChapter() const { return m_idxBookFirstChapter; }

    TableView* detailTv() const { return m_detailTv; }
    BookDetailHeaderView* headerView() const { return m_headerView; }
    BookDetailBackdrop* backdrop() const { return m_backdrop; }
    QWidget* containerBottomView() const { return m_containerBottomView; }
    Button* btnAddShelf() const { return m_btnAddShelf; }
    Button* btnStartRead() const { return m_btnStartRead; }
    Button* btnShrink() const { return m_btnShrink; }
    Button* buttonBack() const { return m_buttonBack; }

    void sendNetworkRequest(std::function<void(const ResponData&)> callback) override;
    void refreshData() override;

    void btnDidClicked(int tag);
    void executeAddBookShelf();
    void updateHeader();

    int numberOfSections(TableView* tableView) override;
    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override;
    void didScroll(TableView* tableView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    qint64 bookIdValue() const { return m_bookId.value_or(0); }
    std::optional<BookDetailModuleItem> kind(int section) const;
    void takeAnswer(const ResponData& respon);
    void showModules(const QList<BookDetailModel>& modules);
    void expandIntro(int section, bool expand);
    void expandFirstChapter(int section, bool expand);
    void shrinkFirstChapter();
    void reloadSectionQuietly(int section);
    // The bar's look and the back arrow's colour at vertical offset y.
    void fadeNavigationBar(qreal y);
    void placeShrinkButton();
    void setBackTint(const QColor& color);
    void showShelfState();

    std::optional<qint64> m_bookId;
    bool m_isBookIntroExpand = false;
    bool m_isFirstChapterExpand = false;
    int m_idxBookFirstChapter = 0;
    qreal m_lastOffSet = 0;
    std::optional<BookListModel> m_booklist;
    BookDetailModules m_dataArray;

    QPointer<Button> m_buttonBack;
    QPointer<BookDetailBackdrop> m_backdrop;
    QPointer<BookDetailHeaderView> m_headerView;
    QPointer<TableView> m_detailTv;
    QPointer<QWidget> m_containerBottomView;
    QPointer<Button> m_btnAddShelf;
    QPointer<Button> m_btnStartRead;
    QPointer<Button> m_btnShrink;
};

} // namespace moxsdk
