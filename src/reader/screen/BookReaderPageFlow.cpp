// The reading screen towards the page-turn controller and its chapters:
// which page views come before, after and behind, which became current, and
// the chapter texts.

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"
#include "ReaderMoxSDK/reader/ads/ReaderAdGate.h"
#include "ReaderMoxSDK/reader/ads/ReaderContentAds.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/page/ReaderHintHeaderFooterView.h"
#include "ReaderMoxSDK/reader/screen/ReaderAutoReading.h"

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/platform/ui/DelayedTask.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"

namespace moxsdk {

QHReadContentView* BookReaderViewController::makeContentView(
    const QHReadPagePtr& page, const QHReadChapterPtr& chapter, bool isBackSide)
{
    return new QHReadContentView(page, isBackSide, chapter, pageViewController()->view()->rect());
}

QWidget* BookReaderViewController::beforeView(PXPageViewController*, QWidget* view)
{
    auto* pageView = qobject_cast<QHReadContentView*>(view);
    if (!pageView)
        return nullptr;
    const QHReadPage::Neighbour previous = pageView->page()->prevPage();
    if (!previous.page || !previous.chapter)
        return nullptr;
    return makeContentView(previous.page, previous.chapter, false);
}

QWidget* BookReaderViewController::afterView(PXPageViewController*, QWidget* view)
{
    auto* pageView = qobject_cast<QHReadContentView*>(view);
    if (!pageView)
        return nullptr;
    const QHReadPage::Neighbour next = pageView->page()->nextPage();
    if (!next.page) {
        openEndPage(pageView);
        return nullptr;
    }
    if (!next.chapter)
        return nullptr;
    return makeContentView(next.page, next.chapter, false);
}

QWidget* BookReaderViewController::backgroundView(PXPageViewController*, QWidget* view)
{
    auto* pageView = qobject_cast<QHReadContentView*>(view);
    if (!pageView)
        return nullptr;
    return makeContentView(pageView->page(), pageView->chapter(), true);
}

void BookReaderViewController::currentView(PXPageViewController*, QWidget* didChangeTo)
{
    auto* pageView = qobject_cast<QHReadContentView*>(didChangeTo);
    if (!pageView)
        return;
    // Compared with the page last reported, even when its view has gone
    // since (a reload replaces it): only the first report, or another
    // chapter, is a chapter change.
    const bool chapterChanged = !m_reportedChapter
        || m_reportedChapter->chapterModel().chapterId != pageView->chapter()->chapterModel().chapterId;
    // The unlock check comes first, before the new chapter reaches the
    // record, the menu's progress and the prefetch.
    if (chapterChanged && m_adGate)
        m_adGate->chapterChanged();
    if (m_currentContentView != pageView) {
        m_endPageOpenedFrom = nullptr;
        ReaderContentAds::pageShown(pageView->page()->segment());
    }
    m_currentContentView = pageView;
    m_reportedPage = pageView->page();
    m_reportedChapter = pageView->chapter();
    const QHReadChapterPtr chapter = currentChapter();
    if (chapter->chaterContentModel() && !chapter->operating())
        updateReadRecord();
    if (chapterChanged) {
        if (m_coverView)
            m_coverView->updateReadingProgress();
        preloadChapterContent();
    }
    m_autoReading->keepReading();
}

QHReadContentView* BookReaderViewController::readingPositionView() const
{
    QHReadContentView* pageView = currentContentView();
    // The title alone while the text loads, a page being laid out anew or a
    // failed load is no place in the book.
    if (!pageView || !pageView->chapter()->chaterContentModel() || pageView->page()->operating()
        || pageView->page()->netErrorCallback())
        return nullptr;
    return pageView;
}

void BookReaderViewController::updateReadRecord()
{
    if (!m_readModel || !m_readModel->bookListModel)
        return;
    QHReadContentView* pageView = readingPositionView();
    if (!pageView)
        return;
    const QHReadPagePtr page = pageView->page();
    const QHReadChapterPtr chapter = pageView->chapter();
    ReaderRecordModel record;
    record.progress = page->progress();
    record.pageNum = page->index();
    record.bookListModel = m_readModel->bookListModel;
    record.chapterListModel = chapter->chapterModel();
    m_readModel->readerRecord = record;
    m_readModelUnsaved = true;
    m_placeShown = true;
    archiveReadModelSoon();
    updateHintHeaderFooterView();
}

std::optional<AddBookShelf::Bookmark> BookReaderViewController::readingPlace() const
{
    if (!m_placeShown || !m_readModel || !m_readModel->readerRecord || !m_readModel->readerRecord->chapterListModel)
        return std::nullopt;
    const ReaderRecordModel& record = *m_readModel->readerRecord;
    return AddBookShelf::Bookmark { m_bookId, record.chapterListModel->chapterId, record.progress };
}

void BookReaderViewController::postReadingPlace(QWidget* loadingView)
{
    const std::optional<AddBookShelf::Bookmark> place = readingPlace();
    if (!m_bookShelfModel || !place || place == m_postedPlace)
        return;
    m_postedPlace = place;
    m_keptPlace = place;
    PendingBookmarks::shared().post(*place, loadingView);
}

void BookReaderViewController::keepReadingPlace()
{
    const std::optional<AddBookShelf::Bookmark> place = readingPlace();
    if (!m_bookShelfModel || !place || place == m_keptPlace)
        return;
    m_keptPlace = place;
    // The service has not been told this place yet: the reader posts it
    // when it goes, even if it is the place it posted before.
    m_postedPlace.reset();
    PendingBookmarks::shared().keep(*place);
}

void BookReaderViewController::updateHintHeaderFooterView()
{
    QHReadContentView* pageView = currentContentView();
    if (!m_hintHeaderFooterView || !pageView)
        return;
    const QHReadPagePtr page = pageView->page();
    const QHReadChapterPtr chapter = pageView->chapter();
    std::optional<QString> title;
    if (page->index() != 0)
        title = chapter->chapterModel().chapterName;
    else if (m_readModel && m_readModel->bookListModel)
        title = m_readModel->bookListModel->bookName;
    const QString offset = QString::number(page->index() + 1) + QStringLiteral(" / ") + QString::number(chapter->pageArray().size());
    m_hintHeaderFooterView->render(item(m_config->skinType()).textColor, title, offset);
}

void BookReaderViewController::pegesDidChanged(const QHReadChapterPtr& chapter)
{
    QHReadContentView* pageView = currentContentView();
    if (!pageView || pageView->chapter() != chapter)
        return;
    const QHReadPagePtr page = pageView->page();
    updateReadRecord();
    m_autoReading->keepReading();
    if (!chapter->chaterContentModel() || m_config->transitionStyle() != TransitionStyle::verticalScroll)
        return;
    // The scroll container keeps its own copies of the page views: show the
    // rebuilt page anew, after the chapter has finished its update, unless
    // the reader has turned away from it meanwhile.
    DelayedTask::schedule(10, this, [this, page, chapter] {
        QHReadContentView* shown = currentContentView();
        PXCircleScrollView* scroll = pageViewController()->circleScrollView();
        if (!shown || shown->page() != page || (scroll && scroll->isInteracting()))
            return;
        pageViewController()->setView(makeContentView(page, chapter, false), Direction::forward, false);
    });
}

void BookReaderViewController::readChapter(const QHReadChapterPtr& chapter, FetchContentHandler fetchContentHandler)
{
    // Re-paginated, the chapter on screen is this chapter's former copy: its
    // text is at hand, the same the archive holds.
    const QHReadChapterPtr shown = currentChapter();
    if (shown && shown != chapter && shown->chapterModel().chapterId == chapter->chapterModel().chapterId
        && shown->chaterContentModel()) {
        fetchContentHandler(shown->chaterContentModel(), false);
        return;
    }
    ArchiveBook archive(m_bookId);
    archive.setChapterId(chapter->chapterModel().chapterId);
    // An archived copy without text counts as missing.
    std::optional<ChapterModel> archived = archive.unarchiverWithClass<ChapterModel>();
    if (archived && !archived->chapterContent.trimmed().isEmpty()) {
        fetchContentHandler(archived, false);
        return;
    }
    NetWorkManger::chapterContent(m_bookId, chapter->chapterModel().chapterId, nullptr, false,
        [fetchContentHandler](const ResponData& respon, const std::optional<ChapterModel>& model) {
            fetchContentHandler(model, respon.result() == ResponResult::networkFailure);
            if (model && !model->chapterContent.trimmed().isEmpty())
                model->saveToLocal();
        });
}

void BookReaderViewController::preloadChapterContent()
{
    const QHReadChapterPtr chapter = currentChapter();
    if (!chapter)
        return;
    for (const QHReadChapterPtr& neighbour : { chapter->prevChapter(), chapter->nextChapter() }) {
        if (!neighbour || neighbour->chapterModel().chapterId <= 0)
            continue;
        NetWorkManger::chapterContent(m_bookId, neighbour->chapterModel().chapterId, nullptr, false,
            [](const ResponData&, const std::optional<ChapterModel>& model) {
                if (model && !model->chapterContent.trimmed().isEmpty())
                    model->saveToLocal();
            });
    }
}

void BookReaderViewController::openEndPage(QWidget* from)
{
    // Once per arrival at the end: the containers and a tap may all ask.
    if (from && m_endPageOpenedFrom == from)
        return;
    m_endPageOpenedFrom = from;
    QHRoute::open(endPageAddress(m_bookId));
}

} // namespace moxsdk
