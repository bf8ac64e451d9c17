#pragma once

#include "ReaderMoxSDK/core/models/ChapterList.h"
#include "ReaderMoxSDK/core/models/ReaderModel.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QPointer>

#include <optional>

namespace moxsdk {

// A book's whole catalogue as one list, volumes one after another, with the
// chapter the user is reading marked. The list opens at its top; the bar
// button reverses the order and shows the new order from its top. A chosen
// chapter opens in the reader; with "isReader" (opened from the reader's
// menu) it goes to the reader below the list instead, and the list closes.
class ChapterListViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 54;

    ChapterListViewController(const QVariantMap& params, const RouteCaptures& captures);
    static QString routeRegexKey() { return QStringLiteral("moxpath://chapterlist/(\\d+)"); }

    qint64 bookId() const { return m_bookId; }
    bool isReader() const { return m_isReader; }
    const std::optional<QString>& bookName() const { return m_bookName; }
    const QList<ChapterList>& dataArray() const { return m_dataArray; }
    const std::optional<ReaderModel>& readModel() const { return m_readModel; }
    qint64 selectedChapterId() const { return m_selectedChapterId; }
    Button* btnSequence() const { return m_btnSequence; }
    TableView* chapterlistTv() const { return m_chapterlistTv; }

    // The catalogue answer: the volumes' chapters in order, or the failure
    // view with retry when it holds no catalogue and nothing is shown yet.
    void takeAnswer(const ResponData& respon);
    // Reads the reading position the reader archived and marks its chapter.
    void reloadAction();
    void changeSequence();

    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override;
    void didSelectRow(TableView* tableView, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void requestChapters();
    // Hands the chapter to the reader below and goes back to it.
    void returnToReader(const ChapterList& chapter);

    qint64 m_bookId = 0;
    bool m_isReader = false;
    std::optional<QString> m_bookName;
    QList<ChapterList> m_dataArray;
    std::optional<ReaderModel> m_readModel;
    qint64 m_selectedChapterId = 0;
    QPointer<Button> m_btnSequence;
    QPointer<TableView> m_chapterlistTv;
};

} // namespace moxsdk
