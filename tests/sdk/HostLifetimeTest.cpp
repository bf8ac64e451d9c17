#include "KitFixture.h"
#include "ManualClock.h"

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include <QMutex>
#include <QScopeGuard>
#include <QThread>

namespace moxsdk {

namespace {

// A host object that outlives the pointer the host hands the kit, so a call
// after the host let it go is counted instead of reaching freed memory.
struct HostRemains {
    bool gone = false;
    int callsWhileAlive = 0;
    int callsAfterGone = 0;

    void called() { ++(gone ? callsAfterGone : callsWhileAlive); }
};

class RemainsLifecycleDelegate : public ReaderLifecycleDelegate {
public:
    explicit RemainsLifecycleDelegate(HostRemains& remains)
        : m_remains(remains)
    {
    }
    bool implements(Message) const override { return true; }
    void viewWillAppear(ViewController*, const QVariantMap&) override { m_remains.called(); }
    void viewDidAppear(ViewController*, const QVariantMap&) override { m_remains.called(); }
    void viewWillDisappear(ViewController*, const QVariantMap&) override { m_remains.called(); }
    void viewDidDisappear(ViewController*, const QVariantMap&) override { m_remains.called(); }

private:
    HostRemains& m_remains;
};

class RemainsAdDelegate : public ReaderAdDelegate {
public:
    explicit RemainsAdDelegate(HostRemains& remains)
        : m_remains(remains)
    {
    }
    bool implements(Message) const override { return true; }
    void showRewardAd(ViewController*, const QVariantMap&, std::function<void(bool)>) override { m_remains.called(); }
    QWidget* readerContentAdView(ViewController*, const QVariantMap&) override
    {
        m_remains.called();
        return nullptr;
    }

private:
    HostRemains& m_remains;
};

// The host's own window and screen classes: their destructors run first and
// mark the host gone; the kit's base class then tears the kit's screens down.
class HostWindow : public Window {
public:
    explicit HostWindow(HostRemains& remains)
        : m_remains(remains)
    {
    }
    ~HostWindow() override { m_remains.gone = true; }

private:
    HostRemains& m_remains;
};

class HostScreen : public ViewController {
public:
    explicit HostScreen(HostRemains& remains)
        : m_remains(remains)
    {
    }
    ~HostScreen() override { m_remains.gone = true; }

private:
    HostRemains& m_remains;
};

// Hands the kit a pointer whose release marks the host gone, not freed.
template<typename Delegate>
std::shared_ptr<Delegate> handOver(Delegate& delegate, HostRemains& remains)
{
    return std::shared_ptr<Delegate>(&delegate, [&remains](Delegate*) { remains.gone = true; });
}

class HostLifetime : public KitFixture {
protected:
    void TearDown() override
    {
        kit().configRead(0, {});
        kit().configReadQuit({});
        SdkHost::setShared(&kit());
        KitFixture::TearDown();
    }

    // The reader opened by route over the host screen, with its first page shown.
    BookReaderViewController* openReader()
    {
        kit().openTavSdkFromViewController(host, QStringLiteral("moxpath://reader/1001"));
        BookReaderViewController* reader = nullptr;
        const bool shown = waitFor([&] {
            reader = outer() ? dynamic_cast<BookReaderViewController*>(outer()->viewControllers().last()) : nullptr;
            return reader && reader->currentContentView();
        });
        return shown ? reader : nullptr;
    }
};

TEST_F(HostLifetime, TheKitsScreensTornDownAfterTheHostWentReportNothingToIt)
{
    HostRemains lifecycleRemains;
    HostRemains adRemains;
    HostRemains handlerRemains;
    RemainsLifecycleDelegate lifecycle(lifecycleRemains);
    RemainsAdDelegate ads(adRemains);
    auto lifecycleHandle = handOver<ReaderLifecycleDelegate>(lifecycle, lifecycleRemains);
    auto adHandle = handOver<ReaderAdDelegate>(ads, adRemains);
    kit().setReaderLifecycleDelegate(lifecycleHandle);
    kit().setReaderAdDelegate(adHandle);
    kit().configRead(1, [&](const QVariantMap&) { handlerRemains.called(); });
    kit().configReadQuit([&](const QVariantMap&) { handlerRemains.called(); });

    ASSERT_NE(openReader(), nullptr);
    EXPECT_GT(lifecycleRemains.callsWhileAlive, 0) << "the host heard the screens while it was there";

    // The host goes: it lets its delegates go and clears its handlers, then
    // its window takes the kit's stack with it.
    lifecycleHandle.reset();
    adHandle.reset();
    kit().configRead(0, {});
    kit().configReadQuit({});
    handlerRemains.gone = true;
    window.reset();
    drainMainQueue();

    EXPECT_EQ(lifecycleRemains.callsAfterGone, 0);
    EXPECT_EQ(adRemains.callsAfterGone, 0);
    EXPECT_EQ(handlerRemains.callsAfterGone, 0);
}

TEST_F(HostLifetime, AReaderOutlivingTheFacadeFindsNoHost)
{
    ASSERT_NE(openReader(), nullptr);
    HostRemains handlerRemains;
    {
        // A facade standing in as the kit's host goes before the reader, as
        // the shared one does at the process's exit.
        ReaderTavSDK going;
        SdkHost::setShared(&going);
        going.configReadQuit([&](const QVariantMap&) { handlerRemains.called(); });
    }
    handlerRemains.gone = true;
    EXPECT_EQ(SdkHost::shared(), nullptr);

    window.reset();
    drainMainQueue();
    EXPECT_EQ(handlerRemains.callsAfterGone, 0);
    EXPECT_EQ(handlerRemains.callsWhileAlive, 0);
}

// The host binds its handlers to its own window or screen and deletes it with
// the reader open: by the time the kit's base class destroys the reader the
// host's destructor has run, so the handlers must not be called.
TEST_F(HostLifetime, HandlersBoundToAHostObjectThatTearsTheKitDownAreNotCalledFromItsDestruction)
{
    enum class Context { HostWindow, HostScreenInTheWindow, HostScreenDeletedAlone };
    for (const Context context : { Context::HostWindow, Context::HostScreenInTheWindow, Context::HostScreenDeletedAlone }) {
        SCOPED_TRACE(int(context));
        HostRemains remains;
        window = std::make_unique<HostWindow>(remains);
        auto* screen = new HostScreen(remains);
        window->setRootViewController(screen);
        showWindow();
        host = screen;
        const QObject* bound = context == Context::HostWindow ? static_cast<QObject*>(window.get()) : screen;
        kit().configRead(1, bound, [&](const QVariantMap&) { remains.called(); });
        kit().configReadQuit(bound, [&](const QVariantMap&) { remains.called(); });
        QPointer<BookReaderViewController> reader = openReader();
        ASSERT_NE(reader, nullptr);

        if (context == Context::HostScreenDeletedAlone)
            delete screen;
        else
            window.reset();
        drainMainQueue();
        EXPECT_TRUE(remains.gone);
        EXPECT_TRUE(reader.isNull()) << "the reader went with the host's object";
        EXPECT_EQ(remains.callsAfterGone, 0);
        window = std::make_unique<Window>();
        host = showHostScreen();
    }
}

// A context that outlives the teardown still hears the quit report, on its
// next turn of the event loop, with the reading report's keys.
TEST_F(HostLifetime, TheQuitReportOfAReaderDeletedWithTheHostsWindowReachesAContextThatLives)
{
    QObject outliving;
    QList<QVariantMap> reports;
    kit().configReadQuit(&outliving, [&](const QVariantMap& report) { reports.append(report); });
    ASSERT_NE(openReader(), nullptr);

    window.reset();
    EXPECT_TRUE(reports.isEmpty()) << "not from inside the window's destruction";
    ASSERT_TRUE(waitFor([&] { return !reports.isEmpty(); }));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first().value(QStringLiteral("pageInChapter")).toInt(), 1);
    EXPECT_TRUE(reports.first().contains(QStringLiteral("time")));
    EXPECT_TRUE(reports.first().contains(QStringLiteral("chapterName")));
}

// A report waiting for its turn is dropped when the host clears its handler
// or the application quits before that turn.
TEST_F(HostLifetime, AWaitingQuitReportIsDroppedWhenItsHandlerIsClearedFirst)
{
    QObject outliving;
    int reports = 0;
    kit().configReadQuit(&outliving, [&](const QVariantMap&) { ++reports; });
    ASSERT_NE(openReader(), nullptr);
    window.reset();
    kit().configReadQuit({});
    drainMainQueue();
    EXPECT_EQ(reports, 0);
}

// The reading cycles step on the test's clock.
class HostLifetimeOnClock : public HostLifetime {
protected:
    ManualClock clock;
};

// Handlers bound to a host object, as Qt's connect binds a slot to its
// receiver: called while that object lives, never once it went.
TEST_F(HostLifetimeOnClock, HandlersBoundToAHostObjectGoWithIt)
{
    HostRemains remains;
    auto hostObject = std::make_unique<QObject>();
    kit().configRead(1, hostObject.get(), [&](const QVariantMap&) { remains.called(); });
    kit().configReadQuit(hostObject.get(), [&](const QVariantMap&) { remains.called(); });
    ASSERT_NE(openReader(), nullptr);
    clock.advance(1'000);
    EXPECT_EQ(remains.callsWhileAlive, 1) << "a reading cycle while the host object lives";

    hostObject.reset();
    remains.gone = true;
    EXPECT_FALSE(kit().readCycleHandler());
    EXPECT_FALSE(kit().readQuitHandler());
    clock.advance(3'000);
    window.reset();
    drainMainQueue();
    EXPECT_EQ(remains.callsAfterGone, 0);
}

// A host that quits with the reader open and its handlers still set: the quit
// report reaches it at aboutToQuit, while it lives; the reader going with the
// host's window afterwards calls nothing of it.
TEST_F(HostLifetimeOnClock, TheQuitReportGoesOutAtAboutToQuitAndNothingAfter)
{
    HostRemains remains;
    QList<QVariantMap> quitReports;
    kit().configRead(1, [&](const QVariantMap&) { remains.called(); });
    kit().configReadQuit([&](const QVariantMap& report) {
        remains.called();
        quitReports.append(report);
    });
    BookReaderViewController* reader = openReader();
    ASSERT_NE(reader, nullptr);
    clock.advance(2'500);
    EXPECT_EQ(remains.callsWhileAlive, 2) << "two reading cycles";

    // What the application emits when its event loop ends.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    ASSERT_EQ(quitReports.size(), 1);
    EXPECT_EQ(quitReports.first().value(QStringLiteral("time")).toLongLong(), 2'500);
    EXPECT_EQ(quitReports.first().value(QStringLiteral("pageInChapter")).toInt(), 1);
    EXPECT_TRUE(quitReports.first().contains(QStringLiteral("chapterName")));

    remains.gone = true;
    clock.advance(3'000);
    window.reset();
    drainMainQueue();
    EXPECT_EQ(remains.callsAfterGone, 0);
    EXPECT_EQ(quitReports.size(), 1);
}


// Where each report ran, written from whichever thread runs a handler.
struct ReportThreads {
    QMutex lock;
    QList<QThread*> cycles;
    QList<QThread*> quits;

    void add(QList<QThread*>& list)
    {
        QMutexLocker locked(&lock);
        list.append(QThread::currentThread());
    }
    QList<QThread*> take(QList<QThread*>& list)
    {
        QMutexLocker locked(&lock);
        return std::exchange(list, {});
    }
};

// Every handler runs on the main thread, so a context must live there: one
// living in a running thread is refused, and one that moves there afterwards
// (itself or with its parent) takes its handler along, a quit report waiting
// for its turn included. A context that stays hears each report once, on the
// main thread, on every path: the reading cycles, the quit report of a reader
// deleted with the host's window, the quit report at aboutToQuit.
TEST_F(HostLifetimeOnClock, HandlerContextsLiveOnTheMainThreadOnEveryPath)
{
    enum class Context { StaysOnTheMainThread, LivesInAWorker, MovedToAWorker, ParentMovedToAWorker, MovedWhileAReportWaits };
    const QList<Context> cases = { Context::StaysOnTheMainThread, Context::LivesInAWorker, Context::MovedToAWorker,
        Context::ParentMovedToAWorker, Context::MovedWhileAReportWaits };
    QThread* const mainThread = QThread::currentThread();
    for (const Context context : cases) {
        SCOPED_TRACE(int(context));
        QThread worker;
        worker.start();
        const auto stopWorker = qScopeGuard([&] {
            worker.quit();
            worker.wait();
        });
        auto* parent = new QObject;
        auto* bound = new QObject(parent);
        // What the worker was sent before runs before this returns.
        const auto flushWorker = [&] {
            if (bound->thread() == &worker)
                QMetaObject::invokeMethod(bound, [] {}, Qt::BlockingQueuedConnection);
        };
        if (context == Context::LivesInAWorker)
            parent->moveToThread(&worker);
        ReportThreads threads;
        kit().configRead(1, bound, [&](const QVariantMap&) { threads.add(threads.cycles); });
        kit().configReadQuit(bound, [&](const QVariantMap&) { threads.add(threads.quits); });
        if (context == Context::MovedToAWorker) {
            bound->setParent(nullptr);
            bound->moveToThread(&worker);
        }
        if (context == Context::ParentMovedToAWorker)
            parent->moveToThread(&worker);
        const bool hears = context == Context::StaysOnTheMainThread || context == Context::MovedWhileAReportWaits;
        EXPECT_EQ(bool(kit().readQuitHandler()), hears);

        ASSERT_NE(openReader(), nullptr);
        clock.advance(2'500);
        window.reset();
        if (context == Context::MovedWhileAReportWaits)
            parent->moveToThread(&worker);
        drainMainQueue();
        flushWorker();
        const QList<QThread*> onMain(hears ? 2 : 0, mainThread);
        EXPECT_EQ(threads.take(threads.cycles), onMain) << "two reading cycles";
        EXPECT_EQ(threads.take(threads.quits), QList<QThread*>(context == Context::StaysOnTheMainThread ? 1 : 0, mainThread))
            << "the quit report of the reader deleted with the host's window";

        window = std::make_unique<Window>();
        host = showHostScreen();
        ASSERT_NE(openReader(), nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        window.reset();
        drainMainQueue();
        flushWorker();
        EXPECT_EQ(threads.take(threads.quits), QList<QThread*>(context == Context::StaysOnTheMainThread ? 1 : 0, mainThread))
            << "the quit report at aboutToQuit";
        EXPECT_TRUE(threads.take(threads.cycles).isEmpty());

        // Each object goes on its own thread.
        const auto dispose = [&](QObject* object) {
            if (object->thread() == mainThread)
                delete object;
            else
                object->deleteLater();
        };
        if (!bound->parent())
            dispose(bound);
        dispose(parent);
        window = std::make_unique<Window>();
        host = showHostScreen();
    }
}

} // namespace

} // namespace moxsdk
