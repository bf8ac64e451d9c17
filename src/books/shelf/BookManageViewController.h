#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/TableViewDelegate.h"

#include <QList>

namespace moxsdk {

class Button;
class TableView;

// Batch management of the shelf: the current user's books in a list that
// opens in its multiple-selection state. The delete button removes the
// chosen books from the server shelf first; only the books the service
// confirmed then lose their local rows and archive folders.
class BookManageViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kDelTag = 101;
    static constexpr int kRightTag = 102;
    static constexpr int kAllTag = 103;
    static constexpr qreal kRowHeight = 82;

    explicit BookManageViewController(QObject* parent = nullptr);

    TableView* manageTv() const { return m_manageTv; }
    Button* btnDel() const { return m_btnDel; }
    Button* btnRight() const { return m_btnRight; }
    Button* btnAll() const { return m_btnAll; }
    const QList<BookShelfDBModel>& selectedArray() const { return m_selectedArray; }
    const QList<BookShelfDBModel>& dataArray() const { return m_dataArray; }

    void btnDidClicked(Button* sender);
    void executeDel();
    void updateBtnDel();

    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override { return kRowHeight; }
    void didSelectRow(TableView* tableView, const IndexPath& indexPath) override;
    void didDeselectRow(TableView* tableView, const IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Sends the removal of `sent` for the device user (the user and the
    // books of this request: the selection, and the user, may change while
    // it runs).
    void sendRemoval(qint64 userId, const QList<qint64>& sent);
    // Takes the books the service removed for that device user off the list
    // and the device; false when the device's shelf could not be changed
    // (the list stays as it was).
    bool executeRemoveLocal(qint64 userId, const QList<qint64>& removed);
    Button* barButton(int tag, const QString& normalTitle, const QString& selectedTitle);
    void toggleEditing();
    void toggleAll();

    TableView* m_manageTv = nullptr;
    Button* m_btnDel = nullptr;
    Button* m_btnRight = nullptr;
    Button* m_btnAll = nullptr;
    QList<BookShelfDBModel> m_selectedArray;
    QList<BookShelfDBModel> m_dataArray;
};

} // namespace moxsdk
