/*
 * Runs the book reader screen: it loads the book's archived model and chapter catalogue, picks the
 * chapter and progress to open, and hands page views to a lazily built PXPageViewController for
 * which it is data source and delegate. A catalogue request fills in the model's book info and
 * volumes, marks the model unsaved, and calls a follow-up that reloads the pages or shows a
 * failure view. Reading time is counted only while the screen has appeared and the application is
 * active, and it adds up in m_readedMilliseconds over start/stop pairs driven by view and
 * application events. The unsaved model is written on disappearing, resigning, leaving, or after a
 * delay. A once-only quit report hands the host the book, chapter, page and time.
 */
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/ads/ReaderAdGate.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/page/ReaderHintHeaderFooterView.h"
#include "ReaderMoxSDK/reader/reports/ReaderReadingReports.h"
#include "ReaderMoxSDK/reader/screen/ReaderAutoReading.h"

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"
#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestChapterList.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include <QEvent>
#include <QJsonObject>

namespace moxsdk {

namespace {

// Parses base 10 only; empty, non-numeric or out-of-range text gives nullopt, e.g. "42" gives 42
// and "12a" gives nullopt.
std::optional<qint64> decimal(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool isDetailPage(ViewController* screen)
{
    auto* base = qobject_cast<BaseViewController*>(screen);
    // Matches the exact class name string only.
    return base && base->className() == QLatin1String("BookDetailViewController");
}

// The detail page's book id (its "bookId" property); none when it has none.
std::optional<qint64> detailBookId(ViewController* screen)
{
    const QVariant value = screen->property("bookId");
    // An invalid or null property gives nullopt; a present non-numeric value converts to 0 by Qt's
    // rules.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

} // namespace

BookReaderViewController::BookReaderViewController(const QVariantMap& params, const RouteCaptures& captures)
    : m_config(std::make_unique<QHReadConfig>())
    , m_autoReading(new ReaderAutoReading(this))
{
    const QVariant chapterId = params.value(QStringLiteral("chapterId"));
    // A chapterId that is not a QString counts as "0", so m_chapterId stays 0 and reload falls
    // back to the shown page or the stored record; "57" opens chapter 57.
    m_chapterId = decimal(chapterId.typeId() == QMetaType::QString ? chapterId.toString() : QStringLiteral("0")).value_or(0);
    const QVariant bookName = params.value(QStringLiteral("bookName"));
    if (bookName.typeId() == QMetaType::QString)
        m_bookName = bookName.toString();
    // The first route capture is the book id; a missing or non-numeric capture leaves 0.
    if (!captures.isEmpty() && captures.first())
        m_bookId = decimal(*captures.first()).value_or(0);
}

BookReaderViewController::~BookReaderViewController()
{
    // Observers go first so no notification lambda runs during destruction. The quit report after
    // them is skipped when termination has already sent it.
    NotificationCenter::defaultCenter().removeObserver(this);
    leaveWithoutDisappearing();
    sendQuitReport(QuitMoment::ScreenDestroyed);
}

QString BookReaderViewController::endPageAddress(qint64 bookId)
{
    return QStringLiteral("moxpath://endpage/") + QString::number(bookId);
}

// Concatenates each volume's chapters in volume order; empty without a model or volumes.
QList<ChapterList> BookReaderViewController::flattenedCatalogue() const
{
    QList<ChapterList> catalogue;
    if (!m_readModel || !m_readModel->volumes)
        return catalogue;
    for (const Volume& volume : *m_readModel->volumes)
        catalogue += volume.chapterList;
    return catalogue;
}

// The cache holds weak references, so only chapters still owned elsewhere come back.
QList<QHReadChapterPtr> BookReaderViewController::readChapterCache() const
{
    QList<QHReadChapterPtr> chapters;
    for (const std::weak_ptr<QHReadChapter>& entry : m_readChapterCache) {
        if (QHReadChapterPtr chapter = entry.lock())
            chapters.append(chapter);
    }
    return chapters;
}

void BookReaderViewController::addToReadChapterCache(const QHReadChapterPtr& chapter)
{
    // Expired entries are pruned on each add; duplicates are not checked, and cachedChapter
    // returns the first live match.
    m_readChapterCache.removeIf([](const std::weak_ptr<QHReadChapter>& entry) { return entry.expired(); });
    m_readChapterCache.append(chapter);
}

QHReadChapterPtr BookReaderViewController::cachedChapter(qint64 chapterId) const
{
    for (const std::weak_ptr<QHReadChapter>& entry : m_readChapterCache) {
        QHReadChapterPtr chapter = entry.lock();
        if (chapter && chapter->chapterModel().chapterId == chapterId)
            return chapter;
    }
    return nullptr;
}

qint64 BookReaderViewController::readedMilliseconds() const
{
    return m_readedMilliseconds;
}

// Prefers the tracked view; otherwise takes the last of the pager's shown views, or null if it
// shows none.
QHReadContentView* BookReaderViewController::currentContentView() const
{
    if (m_currentContentView)
        return m_currentContentView;
    if (!m_pageViewController)
        return nullptr;
    const QList<QWidget*> shown = m_pageViewController->shownViews();
    return shown.isEmpty() ? nullptr : qobject_cast<QHReadContentView*>(shown.last());
}

QHReadChapterPtr BookReaderViewController::currentChapter() const
{
    QHReadContentView* view = currentContentView();
    return view ? view->chapter() : nullptr;
}

ReaderHintHeaderFooterView* BookReaderViewController::hintHeaderFooterView() const
{
    return m_hintHeaderFooterView;
}

// Built lazily and kept until didRemoveChild clears it, after which the next call builds a fresh
// one. It is installed here only once the view exists, and viewDidLoad installs it otherwise.
PXPageViewController* BookReaderViewController::pageViewController()
{
    if (m_pageViewController)
        return m_pageViewController;
    auto* controller = new PXPageViewController(m_config->transitionStyle());
    controller->view()->setAutoFillBackground(false);
    controller->setDataSource(this);
    controller->setDelegate(this);
    controller->setDoubleSided(true);
    // A speed above zero is what tapGestureRecognizerAction reads as automatic reading in
    // progress.
    controller->setSpeed(kAutoReadingSpeed);
    m_pageViewController = controller;
    if (isViewLoaded())
        installPageViewController(controller);
    return controller;
}

void BookReaderViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setBarHidden(true);
    navigationItem()->setLeftBarButtonItem(nullptr);

    recordBrowseHistory();
    m_bookShelfModel = WCDBManager::selectBook(m_bookId);
    // Read time is updated only for a book that has a shelf row.
    if (m_bookShelfModel)
        WCDBManager::updateReadTime(m_bookId);

    installPageViewController(pageViewController());
    // The filter relays the view's resizes to layOutPageViewController.
    view()->installEventFilter(this);
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, item(m_config->skinType()).bgColor);
    view()->setPalette(palette);
    view()->setAutoFillBackground(true);

    NotificationCenter& center = NotificationCenter::defaultCenter();
    // Resigning and entering the background both stop the clock; the second stop finds
    // m_readingSince cleared and does nothing.
    center.addObserver(this, ApplicationWillResignActiveNotification, [this](const Notification&) { willResignActiveHandler(); });
    center.addObserver(this, ApplicationDidEnterBackgroundNotification, [this](const Notification&) { willResignActiveHandler(); });
    center.addObserver(this, ApplicationDidBecomeActiveNotification, [this](const Notification&) { becomeActive(); });
    // Quitting need not pass through an inactive state first. The quit report
    // goes now, while the host's objects all live: the windows may go later.
    center.addObserver(this, ApplicationWillTerminateNotification, [this](const Notification&) {
        leaveWithoutDisappearing();
        sendQuitReport(QuitMoment::ApplicationQuits);
    });

    QPointer<BookReaderViewController> self(this);
    // Loading waits for a later main-queue turn, so the cover view and ad gate made below exist
    // when reload and placeFailureView use them; the QPointer skips it if the screen has gone.
    DispatchQueue::main().async([self] {
        if (self)
            self->loadReadBookData();
    });

    m_readingReports = new ReaderReadingReports(this);
    m_coverView = new ReaderCoverView(view());
    m_coverView->show();
    m_coverView->updateStatus();
    m_adGate = new ReaderAdGate(this);
    // Automatic reading re-checks its visibility whenever the ad gate starts or stops covering the
    // reader.
    connect(m_adGate, &ReaderAdGate::coversReaderChanged, m_autoReading, &ReaderAutoReading::visibilityChanged);
    m_adGate->showAlertForNewDay([gate = QPointer<ReaderAdGate>(m_adGate)] {
        if (gate)
            gate->showRewardedVideoAd();
    });
    cleanUpNavigationStack();
}

void BookReaderViewController::recordBrowseHistory()
{
    BrowseHistory row;
    row.bookId = m_bookId;
    row.bookName = m_bookName.value_or(QString());
    // Truncates to whole seconds in milliseconds, e.g. 1234567 becomes 1234000.
    row.updateTimeValue = Clock::current().currentMSecsSinceEpoch() / 1000 * 1000;
    WCDBManager::insertHistory(row);
}

// An address that carries only the book id leaves the history row nameless;
// the catalogue names the book, so the row shows it.
void BookReaderViewController::nameBrowseHistoryFromCatalogue()
{
    // Only fills a name when none, or an empty one, is held and the catalogue supplies a non-empty
    // one.
    if ((m_bookName && !m_bookName->isEmpty()) || !m_readModel || !m_readModel->bookListModel
        || m_readModel->bookListModel->bookName.isEmpty())
        return;
    m_bookName = m_readModel->bookListModel->bookName;
    recordBrowseHistory();
}

// Acts only when another reader screen is on the stack; it removes the first such screen and then
// collapses adjacent detail pages with equal book ids. For example, [Detail 5, Detail 5, Detail 7,
// Reader] becomes [Detail 5, Detail 7, Reader]. Because i stays put after a removal, a run of
// three collapses to one.
void BookReaderViewController::cleanUpNavigationStack()
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    QList<ViewController*> stack = navigation->viewControllers();
    const qsizetype older = [&] {
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (stack.at(i) != this && qobject_cast<BookReaderViewController*>(stack.at(i)))
                return i;
        }
        return qsizetype(-1);
    }();
    if (older < 0)
        return;
    stack.removeAt(older);
    // Repeated detail pages of one book collapse into the first of them.
    for (qsizetype i = 0; i + 1 < stack.size();) {
        ViewController* here = stack.at(i);
        ViewController* next = stack.at(i + 1);
        // Two detail pages that both lack a bookId compare equal too, since both ids are nullopt.
        if (isDetailPage(here) && isDetailPage(next) && detailBookId(here) == detailBookId(next))
            stack.removeAt(i + 1);
        else
            ++i;
    }
    navigation->setViewControllers(stack, false);
}

void BookReaderViewController::loadReadBookData()
{
    // A missing shelf row keeps whatever row was found earlier.
    if (std::optional<BookShelfDBModel> row = WCDBManager::selectBook(m_bookId))
        m_bookShelfModel = row;
    m_readModel = ArchiveBook(m_bookId).unarchiverWithClass<ReaderModel>();
    // A model just read from disk has nothing to write.
    m_readModelUnsaved = false;
    if (!m_readModel || flattenedCatalogue().isEmpty()) {
        // An archive without chapters keeps its reading record for the
        // catalogue that the answer brings.
        QPointer<BookReaderViewController> self(this);
        requestChapterList(true, [self] {
            if (!self)
                return;
            if (!self->flattenedCatalogue().isEmpty()) {
                self->reload(true);
                return;
            }
            // The retry button reruns the whole load, archive included.
            showFaildView(self->view(), SpaceView::PositionType::center(0), [self](QPushButton*) {
                if (self)
                    self->loadReadBookData();
            });
            self->placeFailureView();
        });
        return;
    }
    nameBrowseHistoryFromCatalogue();
    reload(true);
    // With chapters already shown, the catalogue refreshes quietly: no loading indicator and no
    // follow-up.
    requestChapterList(false, {});
}

// The failure view stands in for the pages only: the menu, with its way out
// of the reader, and any pop-up stay above it, and a tap on it brings the
// menu as a tap on a page does.
void BookReaderViewController::placeFailureView()
{
    SpaceView* failure = spaceView(view());
    if (!failure || !m_coverView)
        return;
    failure->stackUnder(m_coverView);
    // The tap recognizer is parented to the failure view, so it goes when that view goes.
    auto* tap = new TapGestureRecognizer(failure);
    connect(tap, &TapGestureRecognizer::recognized, this, [this] {
        if (m_coverView)
            m_coverView->hideOrShowBars();
    });
}

void BookReaderViewController::requestChapterList(bool showsLoading, std::function<void()> followUp)
{
    QPointer<BookReaderViewController> self(this);
    NetWorkManger::request(RequestChapterList(m_bookId), showsLoading ? view() : nullptr, false,
        [self, followUp](const ResponData& respon) {
            // A success replaces book info and volumes but keeps readerRecord. Marking the model
            // unsaved makes the next archive write the new catalogue.
            const std::optional<Catalogue> catalogue = decodeCatalogue(respon);
            if (catalogue && self) {
                if (!self->m_readModel)
                    self->m_readModel = ReaderModel();
                self->m_readModel->bookListModel = catalogue->book;
                self->m_readModel->volumes = catalogue->volumes;
                self->m_readModelUnsaved = true;
                self->nameBrowseHistoryFromCatalogue();
            }
            // Counted also when the screen has gone meanwhile.
            if (catalogue)
                trackReadBook(catalogue->book);
            // Without a usable catalogue the follow-up decides too (a failure
            // view when nothing is shown yet).
            if (self && followUp)
                followUp();
        });
}

// Returns nullopt on a failed result, non-object data, volumes that are not an array, bookInfo
// that is not an object, any non-object volume, or volumes all without chapters. For example, one
// empty volume followed by one with three chapters is accepted.
std::optional<BookReaderViewController::Catalogue> BookReaderViewController::decodeCatalogue(const ResponData& respon)
{
    if (respon.result() != ResponResult::success || !respon.data || !respon.data->isObject())
        return std::nullopt;
    const QJsonObject data = respon.data->toObject();
    const QJsonValue volumes = data.value(QStringLiteral("volumes"));
    const QJsonValue bookInfo = data.value(QStringLiteral("bookInfo"));
    if (!volumes.isArray() || !bookInfo.isObject())
        return std::nullopt;
    Catalogue catalogue;
    bool hasChapters = false;
    for (const QJsonValue& volume : volumes.toArray()) {
        if (!volume.isObject())
            return std::nullopt;
        catalogue.volumes.append(Volume::fromJson(volume.toObject()));
        hasChapters = hasChapters || !catalogue.volumes.last().chapterList.isEmpty();
    }
    // A catalogue without chapters would take the reader's place with it.
    if (!hasChapters)
        return std::nullopt;
    catalogue.book = BookListModel::fromJson(bookInfo.toObject());
    return catalogue;
}

void BookReaderViewController::trackReadBook(const BookListModel& book)
{
    AnalyticsClient* client = AnalyticsClient::sharedInstance();
    // Without an analytics client nothing is tracked.
    if (!client)
        return;
    client->track(QStringLiteral("read_book"),
        {
            { QStringLiteral("authorByname"), book.authorPenname },
            { QStringLiteral("novelID"), book.bookId },
            { QStringLiteral("novelFirstType"), book.className },
            { QStringLiteral("novelPayType"), book.bookStatus },
            { QStringLiteral("novelName"), book.bookName },
            { QStringLiteral("novelSize"), 0 },
            { QStringLiteral("novelSecondType"), book.channelName },
            { QStringLiteral("book_type"), book.bookStatus == QLatin1String("01") ? QStringLiteral("连载") : QStringLiteral("完结") },
        });
}

// Chooses the starting chapter and percent three ways. A route chapter id of 1 or more is looked
// up in the catalogue; an unknown id opens the first chapter at 0, and the record's progress
// applies only when the record is that chapter. Otherwise the shown page keeps its chapter and
// progress. Failing that, the stored record is used if its chapter is still listed, and the first
// chapter if not.
void BookReaderViewController::reload(bool clearCache)
{
    const QList<ChapterList> catalogue = flattenedCatalogue();
    std::optional<ChapterList> entry;
    int percent = 0;
    if (m_chapterId >= 1) {
        // An explicit id waits for a catalogue; returning here keeps m_chapterId, so the next
        // reload tries it again.
        if (!m_readModel || catalogue.isEmpty())
            return;
        for (const ChapterList& candidate : catalogue) {
            if (candidate.chapterId == m_chapterId) {
                entry = candidate;
                break;
            }
        }
        const std::optional<ReaderRecordModel>& record = m_readModel->readerRecord;
        if (!entry)
            entry = catalogue.first();
        else if (record && record->chapterListModel && record->chapterListModel->chapterId == entry->chapterId)
            percent = int(record->progress);
    } else if (QHReadContentView* shown = currentContentView()) {
        entry = shown->chapter()->chapterModel();
        percent = shown->page()->progress();
    } else {
        const std::optional<ReaderRecordModel> record = m_readModel ? m_readModel->readerRecord : std::nullopt;
        const bool listed = record && record->chapterListModel
            && std::any_of(catalogue.begin(), catalogue.end(),
                [&](const ChapterList& candidate) { return candidate.chapterId == record->chapterListModel->chapterId; });
        if (listed) {
            entry = *record->chapterListModel;
            percent = int(record->progress);
        } else if (!catalogue.isEmpty()) {
            entry = catalogue.first();
        }
    }
    if (!entry)
        return;

    // A new container of automatic reading starts reading again.
    if (pageViewController()->transitionStyle() != m_config->transitionStyle())
        m_autoReading->readOn();
    placePageViewController();
    if (clearCache)
        m_readChapterCache.clear();
    QHReadChapterPtr chapter = cachedChapter(entry->chapterId);
    if (!chapter)
        chapter = QHReadChapter::create(*entry, this, this);
    const QHReadPagePtr page = chapter->progress(percent);
    // A null page from progress leaves the screen as it was.
    if (!page)
        return;
    QHReadContentView* pageView = makeContentView(page, chapter, false);
    // Cleared after use, so later reloads follow the shown page instead of reopening the route's
    // chapter.
    m_chapterId = 0;
    pageViewController()->setView(pageView, Direction::forward, false);
    if (m_coverView)
        m_coverView->updateReadingProgress();
}

void BookReaderViewController::layOutPageViewController()
{
    PXPageViewController* controller = pageViewController();
    // In vertical scroll the pager covers only the content area below the top inset, at full
    // screen width; other styles fill the whole view.
    if (m_config->transitionStyle() == TransitionStyle::verticalScroll) {
        controller->view()->setGeometry(0, int(QHReadConfig::contentInsets().top()), ScreenMetrics::current().size.width(),
            int(QHReadConfig::contentSize().height()));
    } else {
        controller->view()->setGeometry(view()->rect());
    }
    // The header/footer view is re-fitted only while attached to this view.
    if (m_hintHeaderFooterView && m_hintHeaderFooterView->parentWidget() == view())
        m_hintHeaderFooterView->setGeometry(view()->rect());
}

bool BookReaderViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes of the reader view are relayed for layout; every event still reaches the base
    // filter.
    if (event->type() == QEvent::Resize && isViewLoaded() && watched == view())
        layOutPageViewController();
    return BaseViewController::eventFilter(watched, event);
}

void BookReaderViewController::installPageViewController(PXPageViewController* controller)
{
    // Returns early if already installed, so repeated calls add no second child or tap recognizer.
    if (controller->parentViewController() == this)
        return;
    addChild(controller);
    controller->view()->setParent(view());
    controller->view()->setGeometry(view()->rect());
    // Lowered beneath the cover view and other overlays, so the menus draw above the pages.
    controller->view()->lower();
    controller->view()->show();
    auto* tap = new TapGestureRecognizer(controller->view());
    connect(tap, &TapGestureRecognizer::recognized, this, [this, tap](QPoint position) {
        // Positions are mapped from the pager's view into the reader view, whose width the thirds
        // are measured against.
        tapGestureRecognizerAction(tap->view()->mapTo(view(), position));
    });
}

void BookReaderViewController::didRemoveChild(ViewController* child)
{
    BaseViewController::didRemoveChild(child);
    if (child != m_pageViewController.data())
        return;
    // Cleared so pageViewController builds a new pager instead of returning a removed one.
    m_pageViewController = nullptr;
    // A host deleted the pages: the reader would show none and take no tap,
    // not even the one for its menu. Fresh ones come once the host's delete
    // is over.
    const QPointer<BookReaderViewController> self(this);
    DispatchQueue::main().async([self] {
        if (self)
            self->restorePages();
    });
}

void BookReaderViewController::restorePages()
{
    // Does nothing before the view exists, and restores the last reported page only when nothing
    // is shown.
    if (!isViewLoaded())
        return;
    placePageViewController();
    if (!currentContentView() && m_reportedPage && m_reportedChapter)
        pageViewController()->setView(makeContentView(m_reportedPage, m_reportedChapter, false), Direction::forward, false);
}

void BookReaderViewController::placePageViewController()
{
    PXPageViewController* controller = pageViewController();
    const bool verticalScroll = m_config->transitionStyle() == TransitionStyle::verticalScroll;
    layOutPageViewController();
    if (controller->transitionStyle() != m_config->transitionStyle())
        controller->setTransitionStyle(m_config->transitionStyle());
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, item(m_config->skinType()).bgColor);
    view()->setPalette(palette);

    if (verticalScroll) {
        if (!m_hintHeaderFooterView || !m_hintHeaderFooterView->parentWidget()) {
            m_hintHeaderFooterView = BaseView::make<ReaderHintHeaderFooterView>(view());
            m_hintHeaderFooterView->setGeometry(view()->rect());
            // Directly above the pages, below anything laid over them.
            m_hintHeaderFooterView->stackUnder(controller->view());
            controller->view()->stackUnder(m_hintHeaderFooterView);
            m_hintHeaderFooterView->show();
        }
    } else if (m_hintHeaderFooterView) {
        // The pages draw their own header and footer again.
        delete m_hintHeaderFooterView;
    }
}

void BookReaderViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    m_bookShelfModel = WCDBManager::selectBook(m_bookId);
    // Back on this screen, the end page no longer counts as opened from anywhere.
    m_endPageOpenedFrom = nullptr;
    startReadingTime();
    m_autoReading->visibilityChanged();
}

void BookReaderViewController::viewDidDisappear(bool animated)
{
    // The host's did-disappear report counts the visit that ends here.
    BaseViewController::viewDidDisappear(animated);
    stopReadingTime();
    m_autoReading->visibilityChanged();
    postReadingPlace();
    // At once: a write left to a later turn never runs when the application
    // quits, which hides its windows only as the event loop ends.
    archiveReadModel();
}

void BookReaderViewController::startReadingTime()
{
    // Starts only when the screen has appeared, the application is active and no span is running,
    // so a repeated call cannot move the start time.
    if (!isAppeared() || !m_applicationActive || m_readingSince)
        return;
    m_readingSince = Clock::current().now();
    if (m_readingReports)
        m_readingReports->readingStarted();
}

void BookReaderViewController::stopReadingTime()
{
    if (!m_readingSince)
        return;
    // A clock that went backwards counts as zero elapsed time.
    m_readedMilliseconds += std::max<qint64>(0, Clock::current().now() - *m_readingSince);
    m_readingSince.reset();
    if (m_readingReports)
        m_readingReports->readingStopped();
    if (m_adGate)
        m_adGate->carryReadingTime();
}

qint64 BookReaderViewController::readingMilliseconds() const
{
    // Gives the live total, including the running span, without stopping it.
    return m_readedMilliseconds + (m_readingSince ? std::max<qint64>(0, Clock::current().now() - *m_readingSince) : 0);
}

void BookReaderViewController::becomeActive()
{
    m_applicationActive = true;
    if (m_readingReports)
        m_readingReports->becameActive();
    startReadingTime();
}

void BookReaderViewController::willResignActiveHandler()
{
    m_applicationActive = false;
    stopReadingTime();
    if (m_readingReports)
        m_readingReports->sendReadExit();
    // The app may not come back: the position goes to disk now.
    archiveReadModel();
}

void BookReaderViewController::leaveWithoutDisappearing()
{
    stopReadingTime();
    archiveReadModel();
    postReadingPlace();
}

void BookReaderViewController::sendQuitReport(QuitMoment moment)
{
    // Sends at most once: termination sends first, and the destructor's later call returns here.
    if (m_quitReported)
        return;
    m_quitReported = true;
    SdkHost* host = SdkHost::shared();
    if (!host)
        return;
    // Destroyed, the screen may be going with a host object whose own
    // destructor has already run.
    const SdkHost::ReadHandler handler
        = moment == QuitMoment::ScreenDestroyed ? host->teardownQuitHandler() : host->readQuitHandler();
    // The page views may have gone before the screen (with the whole
    // stack): the report names the page last reported.
    if (handler)
        handler(resultMap(m_readedMilliseconds, m_reportedPage, m_reportedChapter));
}

void BookReaderViewController::archiveReadModelSoon()
{
    // Changes made while a write waits go out with it: turning pages costs
    // one write per wait, and a crash loses no more than the wait.
    if (!m_readModelUnsaved || m_archiveTask.isPending())
        return;
    // Waits kArchiveDelayMs; after writing, the reading place is also kept.
    m_archiveTask = DelayedTask::schedule(kArchiveDelayMs, this, [this] {
        archiveReadModel();
        keepReadingPlace();
    });
}

void BookReaderViewController::archiveReadModel()
{
    // A pending delayed write is cancelled because this one covers it.
    m_archiveTask.cancel();
    if (!m_readModel || !m_readModelUnsaved)
        return;
    // The flag is cleared before writing, so an edit during the write marks the model unsaved
    // again.
    m_readModelUnsaved = false;
    m_readModel->updateReadModel();
}

QVariantMap BookReaderViewController::readResultMap(qint64 milliseconds) const
{
    QHReadContentView* shown = currentContentView();
    // Prefers the page on screen and otherwise falls back to the last reported one.
    return resultMap(milliseconds, shown ? shown->page() : m_reportedPage, shown ? shown->chapter() : m_reportedChapter);
}

void BookReaderViewController::addLifecycleParameters(QVariantMap& parameter) const
{
    parameter.insert(readResultMap(readingMilliseconds()));
}

QVariantMap BookReaderViewController::resultMap(
    qint64 milliseconds, const QHReadPagePtr& page, const QHReadChapterPtr& chapter) const
{
    QVariantMap result;
    if (m_readModel && m_readModel->bookListModel)
        result.insert(QStringLiteral("bookName"), m_readModel->bookListModel->bookName);
    if (chapter)
        result.insert(QStringLiteral("chapterName"), chapter->chapterModel().chapterName);
    // Converts the 0-based index to 1-based; a missing page reports 1.
    result.insert(QStringLiteral("pageInChapter"), page ? page->index() + 1 : 1);
    if (chapter)
        result.insert(QStringLiteral("chapterTotalPages"), int(chapter->pageArray().size()));
    result.insert(QStringLiteral("time"), milliseconds);
    return result;
}

} // namespace moxsdk
