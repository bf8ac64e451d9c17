/*
 * The batch-manage screen. It loads every shelf book from the database into m_dataArray, tracks
 * the chosen books in m_selectedArray, and deletes them from the service and then the device. All
 * three buttons go through btnDidClicked, which tells them apart by tag. A delete snapshots the
 * chosen ids, fetches the user id, drops pending bookmarks and sends the request. Only on a true
 * answer does executeRemoveLocal take the books off the device, the list and the table.
 * updateBtnDel keeps the delete title counting the selection, and once the list is empty it hides
 * the table, the delete button and the bar items.
 */
#include "ReaderMoxSDK/books/shelf/BookManageViewController.h"

#include "ReaderMoxSDK/books/shelf/BookManageCell.h"
#include "ReaderMoxSDK/books/shelf/ShelfBookRemoval.h"

#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/network/requests/RequestDelBook.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"
#include "ReaderMoxSDK/core/user/RegisteredUser.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QHBoxLayout>
#include <QJsonValue>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

const QColor kBarTitleColor(0x33, 0x33, 0x33);
const QString kDeletedToast = QStringLiteral("删除成功");
const QString kLocalRemovalFailedToast = QStringLiteral("删除失败");

// This is a linear search by id that returns -1 when the id is absent, or the first match if ids
// repeat.
int indexOfBook(const QList<BookShelfDBModel>& rows, qint64 bookId)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).bookId == bookId)
            return i;
    }
    return -1;
}

} // namespace

BookManageViewController::BookManageViewController(QObject* parent)
    : BaseViewController(parent)
{
}

void BookManageViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);

    m_manageTv = new TableView(view);
    m_manageTv->setObjectName(QStringLiteral("manageTv"));
    m_btnDel = new Button(view);
    m_btnDel->setObjectName(QStringLiteral("btnDel"));
    // btnDidClicked routes on this tag, so the delete and bar buttons share one handler.
    m_btnDel->setTag(kDelTag);
    m_btnDel->setTitleColor(Qt::white);
    m_btnDel->setFont(systemFont(16));
    m_btnDel->setFixedHeight(48);

    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_manageTv, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(30, 12, 30, 20);
    bottom->addWidget(m_btnDel);
    layout->addLayout(bottom);
    setView(view);
}

Button* BookManageViewController::barButton(int tag, const QString& normalTitle, const QString& selectedTitle)
{
    auto* button = new Button;
    button->setTag(tag);
    button->setFont(systemFont(14));
    button->setTitleColor(kBarTitleColor, Button::State::Normal);
    button->setTitleColor(kBarTitleColor, Button::State::Highlighted);
    button->setTitle(normalTitle, Button::State::Normal);
    button->setTitle(selectedTitle, Button::State::Selected);
    button->setContentInsets(QMargins(6, 0, 6, 0));
    // The width is taken once from sizeHint, after the titles, font and insets are set.
    button->setFixedSize(button->sizeHint().width(), 40);
    connect(button, &Button::clicked, this, [this, button] { btnDidClicked(button); });
    return button;
}

void BookManageViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("批量管理"));
    // A radius of 24 is half of the 48 height, so the button is pill-shaped.
    m_btnDel->setCornerRadius(24);
    m_btnDel->setBackgroundColor(kColorTheme);
    connect(m_btnDel, &Button::clicked, this, [this] { btnDidClicked(m_btnDel); });

    // btnRight stands at the outer right edge, btnAll beside it.
    auto* rightItems = new QWidget;
    auto* row = new QHBoxLayout(rightItems);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_btnAll = barButton(kAllTag, QStringLiteral("全选"), QStringLiteral("取消"));
    m_btnAll->setObjectName(QStringLiteral("btnAll"));
    m_btnRight = barButton(kRightTag, QStringLiteral("编辑"), QStringLiteral("完成"));
    m_btnRight->setObjectName(QStringLiteral("btnRight"));
    row->addWidget(m_btnAll);
    row->addWidget(m_btnRight);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(rightItems));

    m_manageTv->setRowHeight(kRowHeight);
    m_manageTv->registerClass<BookManageCell>();
    m_manageTv->setDataSource(this);
    m_manageTv->setDelegate(this);
    // The screen opens in its editing state.
    toggleEditing();
    // A failed read gives no books, and updateBtnDel then hides the table and buttons.
    m_dataArray += WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel>());
    m_manageTv->reloadData();
    updateBtnDel();
}

void BookManageViewController::btnDidClicked(Button* sender)
{
    // A null sender maps to 0 and falls to default, which does nothing.
    switch (sender ? sender->tag() : 0) {
    case kRightTag:
        toggleEditing();
        break;
    case kAllTag:
        toggleAll();
        break;
    case kDelTag:
        executeDel();
        break;
    default:
        break;
    }
}

void BookManageViewController::toggleEditing()
{
    // The selected state of m_btnRight is the editing flag, and didSelectRow reads it too.
    m_btnRight->setSelected(!m_btnRight->isSelected());
    const bool editing = m_btnRight->isSelected();
    m_btnAll->setHidden(!editing);
    if (editing) {
        m_manageTv->setEditing(true, true);
        return;
    }
    // Leaving editing clears the selection and the count, and resets select-all, so re-entering
    // starts with nothing chosen.
    m_selectedArray.clear();
    updateBtnDel();
    m_btnAll->setSelected(false);
    m_manageTv->setEditing(false, true);
}

void BookManageViewController::toggleAll()
{
    m_btnAll->setSelected(!m_btnAll->isSelected());
    // m_btnRight is forced to follow select-all. Deselecting all therefore leaves editing the same
    // way toggleEditing would, but without animation.
    m_btnRight->setSelected(m_btnAll->isSelected());
    if (m_btnAll->isSelected()) {
        // The whole list is copied into the selection, and each row is selected so the table shows
        // its marks.
        m_selectedArray = m_dataArray;
        for (int row = 0; row < m_dataArray.size(); ++row)
            m_manageTv->selectRow(IndexPath { 0, row });
    } else {
        m_selectedArray.clear();
        m_manageTv->setEditing(false, false);
        m_btnAll->hide();
    }
    updateBtnDel();
}

void BookManageViewController::updateBtnDel()
{
    // For example, with 3 books chosen the title reads "删除(3)".
    m_btnDel->setTitle(m_selectedArray.isEmpty()
            ? QStringLiteral("删除")
            : QStringLiteral("删除(%1)").arg(m_selectedArray.size()));
    // Once the list is empty, the table, the delete button and the bar items are hidden; nothing
    // in this screen shows them again.
    if (!m_dataArray.isEmpty())
        return;
    m_manageTv->hide();
    m_btnDel->hide();
    navigationItem()->setRightBarButtonItem(nullptr);
}

void BookManageViewController::executeDel()
{
    // With nothing selected, a tap does nothing.
    if (m_selectedArray.isEmpty())
        return;
    // The books of this request; the selection may change while it runs.
    QList<qint64> sent;
    for (const BookShelfDBModel& book : std::as_const(m_selectedArray))
        sent.append(book.bookId);
    // If the screen is gone, or no user id comes back, nothing is sent.
    QPointer<BookManageViewController> self(this);
    RegisteredUser::userId(this, view(), [self, sent](std::optional<qint64> userId) {
        if (self && userId)
            self->sendRemoval(*userId, sent);
    });
}

void BookManageViewController::sendRemoval(qint64 userId, const QList<qint64>& sent)
{
    QStringList bookIds;
    for (qint64 bookId : sent)
        bookIds.append(QString::number(bookId));
    const RequestDelBook request(userId, 0, bookIds.join(QLatin1Char(',')));
    // A kept place sent again later (by a sync before the answer, or by the
    // next start after a kill) would put the books back on the service's shelf.
    PendingBookmarks::shared().drop(userId, sent);
    QPointer<BookManageViewController> self(this);
    ShelfWrites::shared().send(request, sent, view(), false, [self, userId, sent](const ResponData& respon) {
        // Only a JSON true counts as success; any other answer changes nothing locally and shows
        // no toast here.
        if (respon.data != QJsonValue(true) || !self)
            return;
        // The service has dropped the books; success is told once the device
        // has dropped them too.
        const bool removed = self->executeRemoveLocal(userId, sent);
        Toast::hideAllToasts(self->view());
        Toast::show(self->view(), removed ? kDeletedToast : kLocalRemovalFailedToast);
    });
}

bool BookManageViewController::executeRemoveLocal(qint64 userId, const QList<qint64>& removed)
{
    // A removal answered earlier may have taken some of these books off
    // already; the others go all the same.
    if (!ShelfBookRemoval::removeBooks(userId, removed))
        return false;
    // The rows are collected before anything is removed, so they are the table's current
    // positions. With [A, B, C] and A, C removed, the rows are 0 and 2.
    QList<IndexPath> rows;
    for (qint64 bookId : removed) {
        const int row = indexOfBook(m_dataArray, bookId);
        if (row >= 0)
            rows.append(IndexPath { 0, row });
    }
    // Each index is looked up again, because every removeAt shifts the rows after it. Removing A
    // from [A, B, C] moves C from 2 to 1.
    for (qint64 bookId : removed) {
        const int row = indexOfBook(m_dataArray, bookId);
        if (row >= 0)
            m_dataArray.removeAt(row);
        // The book also leaves the selection even if it was no longer in the list.
        m_selectedArray.removeIf([bookId](const BookShelfDBModel& book) { return book.bookId == bookId; });
    }
    // This runs before deleteRows, so when the list becomes empty the table is hidden first.
    updateBtnDel();
    // Books already gone from the list produce no row.
    if (!rows.isEmpty())
        m_manageTv->deleteRows(rows);
    return true;
}

int BookManageViewController::numberOfRows(TableView*, int)
{
    return int(m_dataArray.size());
}

TableViewCell* BookManageViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueReusableCell<BookManageCell>();
    // Out-of-range rows get an unfilled cell.
    if (cell && indexPath.row >= 0 && indexPath.row < m_dataArray.size())
        cell->setBookShelf(m_dataArray.at(indexPath.row));
    return cell;
}

void BookManageViewController::didSelectRow(TableView*, const IndexPath& indexPath)
{
    // Taps outside editing are ignored, and a book already chosen is not added twice.
    if (!m_btnRight->isSelected() || indexPath.row < 0 || indexPath.row >= m_dataArray.size())
        return;
    const BookShelfDBModel& book = m_dataArray.at(indexPath.row);
    if (indexOfBook(m_selectedArray, book.bookId) < 0)
        m_selectedArray.append(book);
    updateBtnDel();
}

void BookManageViewController::didDeselectRow(TableView*, const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataArray.size())
        return;
    // The book is found by id in the selection, and a row that was never chosen changes nothing.
    const int selected = indexOfBook(m_selectedArray, m_dataArray.at(indexPath.row).bookId);
    if (selected < 0)
        return;
    m_selectedArray.removeAt(selected);
    updateBtnDel();
}

} // namespace moxsdk
