#pragma once

#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"
#include "ReaderMoxSDK/reader/chapter/QHReadChapterDelegate.h"

#include "ReaderMoxSDK/pxreader/PXPageViewControllerDataSource.h"
#include "ReaderMoxSDK/pxreader/PXPageViewControllerDelegate.h"

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/models/ReaderModel.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"

#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace moxsdk {

class QHReadConfig;
class QHReadContentView;

class PXPageViewController;
class ReaderAdGate;
class ReaderAutoReading;
class ReaderCoverView;
class ReaderHintHeaderFooterView;
class ReaderReadingReports;
class ResponData;

// The reading screen of one book, routed from "moxpath://reader/<bookId>".
// It loads the book's catalogue (archive first, then the service), shows the
// start page in the engine's page-turn controller, supplies its pages and
// chapter texts, follows the visible page into the book's reading record and
// archives that record a few seconds after it settles on a new page, and
// whenever it leaves the screen, the app goes inactive or quits.
// Main thread only.
class BookReaderViewController : public BaseViewController,
                                 public QHReadChapterDelegate,
                                 public PXPageViewControllerDataSource,
                                 public PXPageViewControllerDelegate {
    Q_OBJECT
    // The chapter list hands a chosen chapter over by name: the books screens
    // sit above the reader and never include it.
    Q_PROPERTY(qint64 chapterId READ chapterId WRITE setChapterId)
public:
    // "chapterId" (decimal text, 0 resumes) and "bookName" from the
    // parameters, the book id from the first capture.
    BookReaderViewController(const QVariantMap& params, const RouteCaptures& captures);
    ~BookReaderViewController() override;

    // Seconds per two steps of automatic reading.
    static constexpr double kAutoReadingSpeed = 0.48;
    // How long a new place on screen waits for the disk.
    static constexpr qint64 kArchiveDelayMs = 3000;

    static QString routeRegexKey() { return QStringLiteral("moxpath://reader/(\\d+)"); }
    // The end-of-book page of a book.
    static QString endPageAddress(qint64 bookId);

    qint64 bookId() const { return m_bookId; }
    // The chapter to open at (0: resume); back to 0 once the start page shows.
    qint64 chapterId() const { return m_chapterId; }
    void setChapterId(qint64 chapterId) { m_chapterId = chapterId; }
    const std::optional<QString>& bookName() const { return m_bookName; }

    // Catalogue, book record and reading record; none until loaded.
    const std::optional<ReaderModel>& readModel() const { return m_readModel; }
    // The chapter entries of every volume, in reading order.
    QList<ChapterList> flattenedCatalogue() const;
    // The book's shelf row; none when the book is not on the shelf.
    const std::optional<BookShelfDBModel>& bookShelfModel() const { return m_bookShelfModel; }
    QHReadConfig* config() const { return m_config.get(); }

    // The chapters alive for this book, held weakly.
    QList<QHReadChapterPtr> readChapterCache() const;
    void addToReadChapterCache(const QHReadChapterPtr& chapter);
    QHReadChapterPtr cachedChapter(qint64 chapterId) const;

    // Milliseconds read on this screen: on screen with the app active.
    qint64 readedMilliseconds() const;
    // readedMilliseconds() and the appearance under way.
    qint64 readingMilliseconds() const;
    ReaderReadingReports* readingReports() const { return m_readingReports; }
    // The menu overlay over the pages.
    ReaderCoverView* coverView() const;
    ReaderAdGate* adGate() const { return m_adGate; }

    // The page view last reported current, else the last one shown.
    QHReadContentView* currentContentView() const;
    QHReadChapterPtr currentChapter() const;
    // The page view on screen when it shows a place in the book: a laid-out
    // page of a chapter with its text.
    QHReadContentView* readingPositionView() const;
    // Where the reading record stands (the last page of the book's text this
    // reader showed), as a bookmark; none until it showed one.
    std::optional<AddBookShelf::Bookmark> readingPlace() const;
    // Sends a shelved book's reading place to the service's shelf, kept on
    // disk until the service takes it; a place already sent is not sent
    // again. Needs nothing of the reader once it returns.
    void postReadingPlace(QWidget* loadingView = nullptr);
    // Keeps a shelved book's new reading place on disk without sending it:
    // the next start sends it, if the process dies before the reader goes.
    void keepReadingPlace();
    // The fixed page header and footer of the vertical-scroll style.
    ReaderHintHeaderFooterView* hintHeaderFooterView() const;
    PXPageViewController* pageViewController();

    // Shows the start page: the chapter asked for, else the page on screen,
    // else the reading record. True re-paginates (settings that change the
    // layout); false keeps the chapters and redraws.
    Q_INVOKABLE void reload(bool clearCache);
    void loadReadBookData();

    // The tap at a position of the screen's view.
    void tapGestureRecognizerAction(QPoint position);
    void seekToNextPage(bool animated);
    void seekToPrevPage();
    void seekToPrevChapter();
    void seekToNextChapter();

    // The reading report handed to the host: book and chapter names, the
    // 1-based page, the chapter's page count and the given time.
    QVariantMap readResultMap(qint64 milliseconds) const;

    // Page-turn controller.
    QWidget* beforeView(PXPageViewController* in, QWidget* view) override;
    QWidget* afterView(PXPageViewController* in, QWidget* view) override;
    QWidget* backgroundView(PXPageViewController* in, QWidget* view) override;
    void currentView(PXPageViewController* in, QWidget* didChangeTo) override;

    // Chapters.
    void readChapter(const QHReadChapterPtr& chapter, FetchContentHandler fetchContentHandler) override;
    void pegesDidChanged(const QHReadChapterPtr& chapter) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void didRemoveChild(ViewController* child) override;
    // The reading report, with the time read up to now.
    void addLifecycleParameters(QVariantMap& parameter) const override;

private:
    // Opening and position.
    void recordBrowseHistory();
    void nameBrowseHistoryFromCatalogue();
    void cleanUpNavigationStack();
    struct Catalogue {
        QList<Volume> volumes;
        BookListModel book;
    };
    // Asks for the catalogue; a usable answer replaces the book document's
    // catalogue and book record, then the follow-up runs while the screen lives.
    void requestChapterList(bool showsLoading, std::function<void()> followUp);
    void placeFailureView();
    // "volumes" as a list of objects and "bookInfo" as an object, decoded.
    static std::optional<Catalogue> decodeCatalogue(const ResponData& respon);
    static void trackReadBook(const BookListModel& book);
    void placePageViewController();
    // Puts the pages in the view, under all laid over them, with the tap on them.
    void installPageViewController(PXPageViewController* controller);
    // Fresh pages, at the place shown, for ones a host deleted.
    void restorePages();
    void layOutPageViewController();
    void updateHintHeaderFooterView();
    void startReadingTime();
    // Ends the reading span under way; its time goes to disk toward the
    // first unlock of the day.
    void stopReadingTime();
    void becomeActive();
    void willResignActiveHandler();
    // The reader goes without disappearing (the app quits, or the reader
    // goes with its whole stack): reading time and place go to disk, and
    // the place to the service's shelf.
    void leaveWithoutDisappearing();
    // The reading report to the host's quit handler, once: when the
    // application quits or else when the screen is destroyed.
    enum class QuitMoment { ApplicationQuits, ScreenDestroyed };
    void sendQuitReport(QuitMoment moment);
    // The book document with its reading record, when it changed since it
    // was last archived.
    void archiveReadModel();
    // archiveReadModel() after a short wait on the clock, unless one waits.
    void archiveReadModelSoon();

    // Page flow.
    QHReadContentView* makeContentView(const QHReadPagePtr& page, const QHReadChapterPtr& chapter, bool isBackSide);
    void updateReadRecord();
    void preloadChapterContent();
    void openEndPage(QWidget* from);

    // Steps.
    // The page a step goes on from: the one a turn under way goes to, else
    // the current one; so quick steps each turn a page.
    QHReadContentView* steppingContentView();
    void showBottomMessage(const QString& message);

    QVariantMap resultMap(qint64 milliseconds, const QHReadPagePtr& page, const QHReadChapterPtr& chapter) const;

    qint64 m_bookId = 0;
    qint64 m_chapterId = 0;
    std::optional<QString> m_bookName;
    std::optional<ReaderModel> m_readModel;
    // The book document changed since it was last archived.
    bool m_readModelUnsaved = false;
    DelayedTask m_archiveTask;
    // The reading record holds a page this reader showed.
    bool m_placeShown = false;
    std::optional<AddBookShelf::Bookmark> m_postedPlace;
    // The place last kept on disk, by a post or by keepReadingPlace().
    std::optional<AddBookShelf::Bookmark> m_keptPlace;
    std::optional<BookShelfDBModel> m_bookShelfModel;
    QList<std::weak_ptr<QHReadChapter>> m_readChapterCache;
    std::unique_ptr<QHReadConfig> m_config;
    qint64 m_readedMilliseconds = 0;
    // Clock time since which reading counts; none while off screen or inactive.
    std::optional<qint64> m_readingSince;
    bool m_applicationActive = true;
    bool m_quitReported = false;
    QPointer<QHReadContentView> m_currentContentView;
    // The page last reported current: for telling chapter changes and for
    // the reading report once the page views are gone.
    QHReadPagePtr m_reportedPage;
    QHReadChapterPtr m_reportedChapter;
    QPointer<ReaderHintHeaderFooterView> m_hintHeaderFooterView;
    ReaderReadingReports* m_readingReports = nullptr;
    QPointer<ReaderCoverView> m_coverView;
    ReaderAdGate* m_adGate = nullptr;
    QPointer<PXPageViewController> m_pageViewController;
    ReaderAutoReading* m_autoReading;
    // The page view the end-of-book page was opened from: once per arrival.
    QPointer<QWidget> m_endPageOpenedFrom;
};

} // namespace moxsdk
