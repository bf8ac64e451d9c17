#pragma once

#include "ReaderMoxSDK/core/db/BrowseHistory.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/TableViewDelegate.h"

#include <QList>

namespace moxsdk {

class Button;
class TableView;

// The books opened most recently in the reader (20 at most, newest first),
// re-read on every appearance. A book opens its detail page; "清空" clears
// the whole history at once.
class BookHistoryViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 54;
    static inline const QString kEmptyTitle = QStringLiteral("暂无浏览历史");

    explicit BookHistoryViewController(QObject* parent = nullptr);

    TableView* historyTv() const { return m_historyTv; }
    Button* clearButton() const { return m_clearButton; }
    const QList<BrowseHistory>& histories() const { return m_histories; }

    void clearAction();

    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override { return kRowHeight; }
    void willDisplayCell(TableView* tableView, TableViewCell* cell, const IndexPath& indexPath) override;
    void didSelectRow(TableView* tableView, const IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    TableView* m_historyTv = nullptr;
    Button* m_clearButton = nullptr;
    QList<BrowseHistory> m_histories;
};

} // namespace moxsdk
