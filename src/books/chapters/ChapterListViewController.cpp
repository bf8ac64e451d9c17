/*
 * Builds the chapter list from a route, taking the book id from the route's first capture and the
 * name and isReader flag from the params. viewDidLoad builds the table and the order button and
 * asks for the catalogue. takeAnswer flattens the volumes into m_dataArray, reversed while the
 * button is selected. Each time the screen appears, reloadAction reads the archived reading
 * position again to mark the current chapter. A tapped row either opens the reader through QHRoute
 * or, with isReader, hands the chapter to the reader below on the navigation stack and pops.
 */
#include "ReaderMoxSDK/books/chapters/ChapterListViewController.h"

#include "ReaderMoxSDK/books/chapters/ChapterListCell.h"

#include <algorithm>

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestChapterList.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

namespace {

// The reader takes a chosen chapter through these members of its meta-object,
// so this library needs none of the reader's classes.
constexpr const char* kReaderClassName = "BookReaderViewController";
// Reached by name through the meta-object; they must match the reader's declared property and
// slot, or setProperty only adds a dynamic property and invokeMethod returns false.
constexpr const char* kReaderChapterIdProperty = "chapterId";
constexpr const char* kReaderReloadMethod = "reload";

qint64 bookIdFrom(const RouteCaptures& captures)
{
    if (captures.isEmpty() || !captures.first())
        return 0;
    bool ok = false;
    const qint64 id = captures.first()->toLongLong(&ok);
    return ok ? id : 0;
}

} // namespace

// isReader counts only as the string "true": a bool true or "1" leaves it false.
ChapterListViewController::ChapterListViewController(const QVariantMap& params, const RouteCaptures& captures)
    : m_bookId(bookIdFrom(captures))
    , m_isReader(params.value(QStringLiteral("isReader")).typeId() == QMetaType::QString
          && params.value(QStringLiteral("isReader")).toString() == QLatin1String("true"))
{
    // A name of any other type leaves m_bookName empty, so the title and the name passed to the
    // reader fall back to an empty string.
    const QVariant name = params.value(QStringLiteral("name"));
    if (name.typeId() == QMetaType::QString)
        m_bookName = name.toString();
}

void ChapterListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(m_bookName.value_or(QString()));

    // The table's frame is set in viewDidLayoutSubviews, which fills the whole view.
    m_chapterlistTv = new TableView(view());
    m_chapterlistTv->registerClass<ChapterListCell>();
    m_chapterlistTv->setRowHeight(kRowHeight);
    m_chapterlistTv->setDataSource(this);
    m_chapterlistTv->setDelegate(this);

    // The selected state stands for reversed order: takeAnswer checks it to keep the user's choice
    // when a new answer arrives.
    m_btnSequence = new Button;
    m_btnSequence->setFixedSize(60, 44);
    m_btnSequence->setFont(systemFont(14));
    m_btnSequence->setTitleColor(kColor4A);
    m_btnSequence->setImageTitleSpacing(5);
    m_btnSequence->setTitle(QStringLiteral("倒序"));
    m_btnSequence->setImage(SDKImageLoader::image(QStringLiteral("mox_sdk_reverse"), QSize(14, 14)));
    m_btnSequence->setTitle(QStringLiteral("正序"), Button::State::Selected);
    m_btnSequence->setImage(SDKImageLoader::image(QStringLiteral("mox_sdk_normal"), QSize(14, 14)), Button::State::Selected);
    connect(m_btnSequence, &Button::clicked, this, [this] { changeSequence(); });
    // The bar item is parented to the navigation item; m_btnSequence is a QPointer, so it reads as
    // null once the button is gone.
    navigationItem()->setRightBarButtonItem(new BarButtonItem(m_btnSequence.data(), navigationItem()));

    requestChapters();
}

void ChapterListViewController::viewDidLayoutSubviews()
{
    m_chapterlistTv->setGeometry(view()->rect());
}

void ChapterListViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    navigationItem()->setBarAlpha(1);
}

void ChapterListViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // Queued, so the archive is read on a later event-loop pass rather than inside the appear
    // call; since this runs on every appearance, the mark follows the position archived while the
    // reader was on top.
    QMetaObject::invokeMethod(this, &ChapterListViewController::reloadAction, Qt::QueuedConnection);
}

void ChapterListViewController::requestChapters()
{
    // The answer can arrive after the screen is deleted; the QPointer turns that callback into a
    // no-op.
    QPointer<ChapterListViewController> self(this);
    NetWorkManger::request(RequestChapterList(m_bookId), view(), isRefresh(), [self](const ResponData& respon) {
        if (self)
            self->takeAnswer(respon);
    });
}

void ChapterListViewController::takeAnswer(const ResponData& respon)
{
    // An answer without a catalogue fails like any failure: the list would
    // stay blank with no way to try again.
    const std::optional<QList<Volume>> volumes = ListDecoding::decodeList<Volume>(respon, QLatin1String("volumes"));
    if (!volumes) {
        // The failure view appears only when nothing is shown; a failed retry over a filled list
        // keeps the list as it is.
        if (m_dataArray.isEmpty()) {
            QPointer<ChapterListViewController> self(this);
            showFaildView(view(), SpaceView::PositionType::center(0), [self](QPushButton*) {
                if (self)
                    self->requestChapters();
            });
        }
        return;
    }
    hideSpaceView(view());
    QList<ChapterList> chapters;
    for (const Volume& volume : *volumes)
        chapters.append(volume.chapterList);
    m_dataArray = chapters;
    // The answer is always in server order, so the current choice is applied to it again here.
    if (m_btnSequence->isSelected())
        std::reverse(m_dataArray.begin(), m_dataArray.end());
    m_chapterlistTv->reloadData();
    // An answer with volumes but no chapters shows the empty view, not the failure view.
    if (m_dataArray.isEmpty())
        showEmptyView(view(), QStringLiteral("没有数据~"));
}

void ChapterListViewController::reloadAction()
{
    // With nothing archived m_readModel becomes empty and the return leaves the previous
    // m_selectedChapterId in place.
    m_readModel = ArchiveBook(m_bookId).unarchiverWithClass<ReaderModel>();
    if (!m_readModel)
        return;
    const std::optional<ReaderRecordModel>& record = m_readModel->readerRecord;
    // 0 when there is no record or the record has no chapter.
    m_selectedChapterId = record && record->chapterListModel ? record->chapterListModel->chapterId : 0;
    m_chapterlistTv->reloadData();
}

void ChapterListViewController::changeSequence()
{
    // An empty list leaves the button as it is, so the order shown and the button's state stay in
    // step.
    if (m_dataArray.isEmpty())
        return;
    m_btnSequence->setSelected(!m_btnSequence->isSelected());
    std::reverse(m_dataArray.begin(), m_dataArray.end());
    m_chapterlistTv->reloadData();
    // The other order starts at its own first chapter.
    m_chapterlistTv->setContentOffset(QPointF(0, 0));
}

int ChapterListViewController::numberOfRows(TableView*, int)
{
    return int(m_dataArray.size());
}

TableViewCell* ChapterListViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueReusableCell<ChapterListCell>();
    // at() needs the row to be in range; numberOfRows keeps rows within m_dataArray.
    const ChapterList& chapter = m_dataArray.at(indexPath.row);
    cell->setChapterlist(chapter, chapter.chapterId == m_selectedChapterId);
    return cell;
}

qreal ChapterListViewController::heightForRow(TableView*, const IndexPath&)
{
    return kRowHeight;
}

void ChapterListViewController::didSelectRow(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRow(indexPath);
    // value() gives a default chapter for a row out of range instead of failing.
    const ChapterList chapter = m_dataArray.value(indexPath.row);
    if (m_isReader)
        returnToReader(chapter);
    else
        QHRoute::open(m_bookId, chapter.chapterId, m_bookName.value_or(QString()), false);
}

void ChapterListViewController::returnToReader(const ChapterList& chapter)
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    const QList<ViewController*>& stack = navigation->viewControllers();
    const qsizetype index = stack.indexOf(this);
    // -1 means this screen is not on the stack, 0 that it is the root; in both cases there is
    // nothing below it to return to.
    if (index <= 0)
        return;
    auto* below = qobject_cast<BaseViewController*>(stack.at(index - 1));
    // The chapter being read goes back to where the user stopped, which the
    // reader shows as it is; another chapter opens at its start.
    if (below && below->className() == QLatin1String(kReaderClassName) && chapter.chapterId != m_selectedChapterId) {
        below->setProperty(kReaderChapterIdProperty, chapter.chapterId);
        // The reader's reload slot is called by name with true after its chapter id has been set.
        QMetaObject::invokeMethod(below, kReaderReloadMethod, Q_ARG(bool, true));
    }
    // Pops in every case, so choosing the current chapter just goes back to the reader.
    navigation->popViewController(true);
}

} // namespace moxsdk
