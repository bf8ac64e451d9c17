// reading_exit_app SERVICE BOOK MODE...: a host that reads a shelved book in
// the kit's reader, on the data folder MOXSDK_HOME names.
//   read CHAPTER WAY    opens the reader at the chapter, then ends by WAY:
//                       quit, exit, closeAllWindows, close (the host closes
//                       its window) or windowManagerClose (the window system
//                       closes it)
//   turn CHAPTER PAGES  opens the reader at the chapter, turns the pages,
//                       prints "settled CHAPTER PAGE", then "on disk" once the
//                       book's archive holds that place, and runs on until
//                       it is killed
//   resume              prints "shelf row CHAPTER", opens the reader at the
//                       saved place, prints "reader CHAPTER PAGE" and quits
//   start               quits once the service took the places the run
//                       before kept
// Exits 0 when its steps went as planned, 3 when one did not happen in time.
#include "ConsoleDemo.h"
#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace moxsdk;

namespace {

struct Place {
    qint64 chapterId = 0;
    int page = -1;
};

BookReaderViewController* reader()
{
    kit::TabBarController* tabs = ReaderTavSDK::shared().tabBarController();
    NavigationController* stack = tabs ? tabs->navigationController() : nullptr;
    return stack ? qobject_cast<BookReaderViewController*>(stack->topViewController()) : nullptr;
}

// The page on screen, laid out with its chapter's text; none while loading.
std::optional<Place> shownPlace()
{
    BookReaderViewController* screen = reader();
    QHReadContentView* view = screen ? screen->currentContentView() : nullptr;
    if (!view || !view->page()->segment() || view->page()->operating() || view->chapter()->operating()
        || !view->chapter()->chaterContentModel())
        return std::nullopt;
    return Place { view->chapter()->chapterModel().chapterId, view->page()->index() };
}

// The reading record in the reader's memory, or on disk.
std::optional<Place> recordOf(const std::optional<ReaderModel>& model)
{
    if (!model || !model->readerRecord || !model->readerRecord->chapterListModel)
        return std::nullopt;
    return Place { model->readerRecord->chapterListModel->chapterId, int(model->readerRecord->pageNum) };
}

bool samePlace(const std::optional<Place>& a, const std::optional<Place>& b)
{
    return a && b && a->chapterId == b->chapterId && a->page == b->page;
}

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Runs `then` once `condition` holds, looking every 20 ms; ends the process
// with status 3 when it does not hold within 30 s.
void when(const QString& what, std::function<bool()> condition, std::function<void()> then)
{
    auto* poll = new QTimer(qApp);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        if (condition()) {
            poll->deleteLater();
            poll->stop();
            then();
        } else if (since->hasExpired(30000)) {
            std::fprintf(stderr, "%s did not happen in time\n", qPrintable(what));
            std::_Exit(3);
        }
    });
    poll->start(20);
}

void openReader(HostApp& host, qint64 bookId, qint64 chapterId)
{
    QString address = QStringLiteral("moxpath://reader/%1").arg(bookId);
    if (chapterId)
        address += QStringLiteral("?chapterId=%1").arg(chapterId);
    ReaderTavSDK::shared().openTavSdkFromViewController(host.hostScreen(), address);
}

// The book on the user's shelf, on the service and on the device (the shelf
// tab lists it), then the reader at the chapter.
void openShelvedBook(HostApp& host, qint64 bookId, qint64 chapterId, std::function<void()> then)
{
    ConsoleDemo::whenUserRegistered(&host, [&host, bookId, chapterId, then](bool registered) {
        if (!registered)
            std::_Exit(3);
        AddBookShelf::post({ bookId, 0, 0 }, nullptr, [&host, bookId, chapterId, then](bool added) {
            if (!added)
                std::_Exit(3);
            ReaderTavSDK::shared().openTavSdkFromViewController(host.hostScreen());
            when(QStringLiteral("the shelf row"), [bookId] { return WCDBManager::selectBook(bookId).has_value(); },
                [&host, bookId, chapterId, then] {
                    openReader(host, bookId, chapterId);
                    when(QStringLiteral("the chapter on screen"),
                        [chapterId] {
                            const std::optional<Place> shown = shownPlace();
                            return shown && shown->chapterId == chapterId
                                && samePlace(shown, recordOf(reader()->readModel()));
                        },
                        then);
                });
        });
    });
}

void end(HostApp& host, const QString& way)
{
    if (way == QLatin1String("quit"))
        QCoreApplication::quit();
    else if (way == QLatin1String("exit"))
        QCoreApplication::exit(0);
    else if (way == QLatin1String("closeAllWindows"))
        QApplication::closeAllWindows();
    else if (way == QLatin1String("close"))
        host.window()->close();
    else if (way == QLatin1String("windowManagerClose"))
        host.window()->windowHandle()->close();
    else
        std::_Exit(2);
}

void turnPages(int pages, std::function<void()> then)
{
    if (pages == 0) {
        then();
        return;
    }
    const std::optional<Place> before = shownPlace();
    reader()->seekToNextPage(false);
    when(QStringLiteral("a page turned"),
        [before] {
            const std::optional<Place> shown = shownPlace();
            return shown && !samePlace(shown, before);
        },
        [pages, then] { turnPages(pages - 1, then); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4)
        return 2;
    qputenv("MOXSDK_SERVICE_URL", arguments.at(1).toUtf8());
    const qint64 bookId = arguments.at(2).toLongLong();
    const QString mode = arguments.at(3);

    PlatformUI::initialize();
    PlatformUI::setAnimationsEnabled(false);
    ReaderTavSDK::shared().config(QStringLiteral("mox-demo"), QStringLiteral("demo-secret"), std::nullopt);
    HostApp host(bookId);
    host.window()->show();

    if (mode == QLatin1String("read") && arguments.size() == 6) {
        const QString way = arguments.at(5);
        openShelvedBook(host, bookId, arguments.at(4).toLongLong(), [&host, way] { end(host, way); });
    } else if (mode == QLatin1String("turn") && arguments.size() == 6) {
        const int pages = arguments.at(5).toInt();
        openShelvedBook(host, bookId, arguments.at(4).toLongLong(), [bookId, pages] {
            turnPages(pages, [bookId] {
                const std::optional<Place> settled = shownPlace();
                print(QStringLiteral("settled %1 %2").arg(settled->chapterId).arg(settled->page));
                when(QStringLiteral("the place on disk"),
                    [bookId, settled] { return samePlace(recordOf(ArchiveBook(bookId).unarchiverWithClass<ReaderModel>()), settled); },
                    [] { print(QStringLiteral("on disk")); });
            });
        });
    } else if (mode == QLatin1String("resume") && arguments.size() == 4) {
        const std::optional<BookShelfDBModel> row = WCDBManager::selectBook(bookId);
        print(QStringLiteral("shelf row %1").arg(row ? row->chapterId : 0));
        // The archives are the device user's.
        ConsoleDemo::whenUserRegistered(&host, [&host, bookId](bool registered) {
            if (!registered)
                std::_Exit(3);
            openReader(host, bookId, 0);
            when(QStringLiteral("the saved place on screen"), [] { return shownPlace().has_value(); }, [] {
                print(QStringLiteral("reader %1 %2").arg(shownPlace()->chapterId).arg(shownPlace()->page));
                QCoreApplication::quit();
            });
        });
    } else if (mode == QLatin1String("start") && arguments.size() == 4) {
        // Places kept by the run before go to the service at config.
        ConsoleDemo::whenUserRegistered(&host, [](bool registered) {
            if (!registered)
                std::_Exit(3);
            when(QStringLiteral("the kept places taken"),
                [] { return PendingBookmarks::shared().pendingBooks(UserManager::shared().currentUserId()).isEmpty(); },
                [] { QCoreApplication::quit(); });
        });
    } else {
        return 2;
    }
    return app.exec();
}
