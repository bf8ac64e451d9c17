/*
 * Tests RGAsyncLayer, which gets a display task from its delegate, runs the task's drawing on a
 * queue from an RGRenderQueuePool and installs the bitmap back on the main thread, along with the
 * reuse of bitmaps in RGBitmapPool and the sizing of RGRenderQueuePool. TestView is both the
 * widget and the delegate: each task logs "will" and "did:…" events, fills the bitmap with one
 * color and records the drawing thread. Most tests route draws to a ManualQueue so the test
 * chooses when they run, then call drainMainQueue to deliver the hand-off to the main thread;
 * others use thread-backed pools and waitFor.
 */
#include "ReaderMoxSDK/pxreader/RGAsyncLayer.h"
#include "ReaderMoxSDK/pxreader/RGBitmapPool.h"

#include "ManualQueue.h"
#include "WaitFor.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <utility>
#include <vector>

namespace moxsdk {

namespace {

// Compares against the application's thread, so the test checks hold only once a QApplication
// exists.
bool onMainThread()
{
    return QThread::currentThread() == qApp->thread();
}

// A view whose draws fill the bitmap with `color`, recording every call.
class TestView final : public QWidget, public RGAsyncLayerDelegate {
public:
    // The view passes itself as both owner and delegate of the layer.
    explicit TestView(QSize size = QSize(40, 30))
        : layer(this, this)
    {
        resize(size);
    }

    // A fresh task per display, so tasksMade counts the displays the layer started.
    std::shared_ptr<RGAsyncLayerDisplayTask> newAsyncDisplayTask() override
    {
        ++tasksMade;
        auto task = std::make_shared<RGAsyncLayerDisplayTask>();
        // callbacksOnMain only ever goes from true to false, so one callback off the main thread
        // fails the check for good.
        task->willDisplay = [this](RGAsyncLayer&) {
            events.push_back("will");
            callbacksOnMain = callbacksOnMain && onMainThread();
        };
        // With drawing off the task has no display function, which the layer treats as clearing
        // its contents.
        if (drawing) {
            // color and the hook are copied when the task is made, so changing view.color later
            // only affects later tasks; the second draw in RequestDuringDrawDropsTheOlderBitmap is
            // blue for this reason.
            task->display = [this, color = color, hook = duringDraw](QPainter& context, QSizeF size, const auto&) {
                {
                    std::lock_guard lock(drawThreadsLock);
                    drawThreads.push_back(QThread::currentThread());
                }
                context.fillRect(QRectF(QPointF(), size), color);
                if (hook)
                    hook();
            };
        }
        // completions is a shared counter copied into the task, so tests can read it after the
        // view is gone.
        task->didDisplay = [this, completions = completions](RGAsyncLayer&, bool finished) {
            if (completions)
                ++*completions;
            events.push_back(finished ? "did:true" : "did:false");
            callbacksOnMain = callbacksOnMain && onMainThread();
        };
        return task;
    }

    QColor installedColor() const
    {
        // Every draw fills the whole bitmap with one color, so pixel (0, 0) stands for it; null
        // contents give an invalid QColor.
        return layer.contents().isNull() ? QColor() : layer.contents().pixelColor(0, 0);
    }

    RGAsyncLayer layer;
    QColor color = Qt::red;
    bool drawing = true;
    std::function<void()> duringDraw;
    int tasksMade = 0;
    std::vector<std::string> events;
    // Written on the render queues. Qt's queued hand-off to the main thread is
    // invisible to ThreadSanitizer, so the reads lock too.
    std::mutex drawThreadsLock;
    std::vector<QThread*> drawThreads;
    std::vector<QThread*> drawThreadsSeen()
    {
        std::lock_guard lock(drawThreadsLock);
        return drawThreads;
    }
    std::shared_ptr<int> completions;
    bool callbacksOnMain = true;
};

// Each queue runs its tasks only when a test calls runOne or runAll.
std::vector<std::shared_ptr<DispatchQueue>> manualQueues(int count)
{
    std::vector<std::shared_ptr<DispatchQueue>> queues;
    for (int i = 0; i < count; ++i)
        queues.push_back(std::make_shared<ManualQueue>(QStringLiteral("render")));
    return queues;
}

class RGAsyncLayerTest : public ::testing::Test {
protected:
    // The fixture's only queue, created as a ManualQueue in m_queues.
    ManualQueue& render() { return static_cast<ManualQueue&>(*m_queues.front()); }
    void useManualQueue(TestView& view) { view.layer.setRenderQueuePool(m_pool); }

    // m_queues must be declared before m_pool, which is built from it during member
    // initialization.
    std::vector<std::shared_ptr<DispatchQueue>> m_queues = manualQueues(1);
    std::shared_ptr<RGRenderQueuePool> m_pool = std::make_shared<RGRenderQueuePool>(m_queues);
};

// A hundred requests in one main-loop turn make one task and one queued draw.
TEST_F(RGAsyncLayerTest, RequestsOfOneTurnGiveOneDraw)
{
    TestView view;
    useManualQueue(view);
    for (int i = 0; i < 100; ++i)
        view.layer.setNeedsDisplay();
    drainMainQueue();
    EXPECT_EQ(view.tasksMade, 1);
    ASSERT_EQ(render().pending(), 1u);

    // runAll draws on the test thread; drainMainQueue then delivers the hand-off that installs the
    // bitmap.
    render().runAll();
    drainMainQueue();
    EXPECT_EQ(view.drawThreadsSeen().size(), 1u);
    EXPECT_EQ(view.installedColor(), QColor(Qt::red));
    EXPECT_EQ(view.events, (std::vector<std::string> { "will", "did:true" }));
}

// A request arriving while a draw runs cancels it: the draw finishes, but its bitmap is dropped
// with did:false and a second "will" follows.
TEST_F(RGAsyncLayerTest, RequestDuringDrawDropsTheOlderBitmap)
{
    TestView view;
    useManualQueue(view);
    // The first draw sees a new request arrive while it draws.
    view.duringDraw = [&view] { view.layer.setNeedsDisplay(); };
    view.layer.setNeedsDisplay();
    drainMainQueue();
    // Cleared so the second draw does not request yet again.
    view.duringDraw = nullptr;
    view.color = Qt::blue;

    // Runs only the first draw; the second stays queued behind it.
    render().runOne();
    drainMainQueue();
    EXPECT_TRUE(view.layer.contents().isNull()) << "the stale bitmap must never be installed";
    EXPECT_EQ(view.events, (std::vector<std::string> { "will", "will", "did:false" }));

    render().runAll();
    drainMainQueue();
    EXPECT_EQ(view.installedColor(), QColor(Qt::blue));
    EXPECT_EQ(view.events.back(), "did:true");
}

// Two requests in separate turns give two tasks; the first is cancelled before it starts and gets
// no didDisplay at all, so one draw and one "did:true" follow.
TEST_F(RGAsyncLayerTest, DrawStillWaitingWhenCancelledEndsWithoutCallback)
{
    TestView view;
    useManualQueue(view);
    view.layer.setNeedsDisplay();
    drainMainQueue();
    view.color = Qt::green;
    view.layer.setNeedsDisplay();
    drainMainQueue();
    ASSERT_EQ(render().pending(), 2u);

    render().runAll();
    drainMainQueue();
    EXPECT_EQ(view.drawThreadsSeen().size(), 1u) << "the stale draw never starts drawing";
    EXPECT_EQ(view.events, (std::vector<std::string> { "will", "will", "did:true" }));
    EXPECT_EQ(view.installedColor(), QColor(Qt::green));
}

// Bitmaps the layers let go, replaced or with their layer, serve later draws
// while a layer is left to draw; with the last layer, the pool's memory goes.
TEST_F(RGAsyncLayerTest, TheBitmapPoolIsEmptiedWhenTheLastLayerGoes)
{
    RGBitmapPool& pool = RGBitmapPool::shared();
    // Bitmaps of other tests' layers still on their way back come first.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    ASSERT_EQ(pool.size(), 0) << "no layer of another test is left";
    // Release tasks are held here so the test decides when a bitmap reaches the pool.
    std::vector<DispatchQueue::Task> releases;
    const auto runReleases = [&releases] {
        // exchange empties the list before running, so releases queued while running wait for the
        // next call.
        for (DispatchQueue::Task& release : std::exchange(releases, {}))
            release();
    };
    const auto draw = [&](TestView& view, QColor color) {
        view.color = color;
        view.layer.setNeedsDisplay();
        drainMainQueue();
        render().runAll();
        drainMainQueue();
        EXPECT_EQ(view.installedColor(), color);
    };
    std::vector<std::unique_ptr<TestView>> views;
    // Three views each drawn once; nothing has been replaced yet, so nothing is released.
    for (int i = 0; i < 3; ++i) {
        views.push_back(std::make_unique<TestView>());
        useManualQueue(*views.back());
        views.back()->layer.setReleaseQueue([&releases](DispatchQueue::Task task) { releases.push_back(std::move(task)); });
        draw(*views.back(), Qt::red);
    }
    // Redrawing the first view replaces its red bitmap, which reaches the pool once its release
    // runs.
    draw(*views.front(), Qt::blue);
    runReleases();
    EXPECT_EQ(pool.size(), 1) << "the replaced bitmap waits for the next draw";
    views.front().reset();
    runReleases();
    EXPECT_EQ(pool.size(), 2) << "so does the bitmap of a layer that went";

    views[1].reset();
    runReleases();
    EXPECT_EQ(pool.size(), 3) << "a layer is left to draw";
    // The last layer going empties the pool at once, before its own release has run.
    views[2].reset();
    EXPECT_EQ(pool.size(), 0);
    runReleases();
    EXPECT_EQ(pool.size(), 0) << "a bitmap let go after the last layer went is not kept";
}

TEST_F(RGAsyncLayerTest, DrawsOffTheMainThreadAndInstallsOnIt)
{
    TestView view;
    // A thread-backed pool of two queues, so draws really run off the main thread.
    view.layer.setRenderQueuePool(RGRenderQueuePool::withQueueCount(2));
    bool installedOnMain = true;
    QObject::connect(&view.layer, &RGAsyncLayer::contentsChanged, &view,
        [&installedOnMain] { installedOnMain = installedOnMain && onMainThread(); });

    for (int round = 0; round < 5; ++round) {
        view.layer.setNeedsDisplay();
        // Each round adds "will" and "did:true"; after round 2 six events are expected.
        ASSERT_TRUE(waitFor([&] { return view.events.size() == size_t(2 * (round + 1)); }));
    }
    EXPECT_TRUE(installedOnMain);
    EXPECT_TRUE(view.callbacksOnMain);
    for (auto* thread : view.drawThreadsSeen())
        EXPECT_NE(thread, qApp->thread());
    EXPECT_EQ(view.installedColor(), QColor(Qt::red));
}

TEST_F(RGAsyncLayerTest, DrawsSpreadOverTheRenderQueuesInRotation)
{
    auto queues = manualQueues(3);
    auto pool = std::make_shared<RGRenderQueuePool>(queues);
    std::vector<std::unique_ptr<TestView>> views;
    for (int i = 0; i < 4; ++i) {
        views.push_back(std::make_unique<TestView>());
        views.back()->layer.setRenderQueuePool(pool);
        views.back()->layer.setNeedsDisplay();
        drainMainQueue();
    }
    // The first draw goes to the second queue, then on round the pool.
    EXPECT_EQ(static_cast<ManualQueue&>(*queues[0]).pending(), 1u);
    EXPECT_EQ(static_cast<ManualQueue&>(*queues[1]).pending(), 2u);
    EXPECT_EQ(static_cast<ManualQueue&>(*queues[2]).pending(), 1u);

    // With real queues, parallel draws land on as many threads as queues.
    auto threaded = RGRenderQueuePool::withQueueCount(4);
    std::vector<std::unique_ptr<TestView>> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(std::make_unique<TestView>());
        drawn.back()->layer.setRenderQueuePool(threaded);
        drawn.back()->layer.setNeedsDisplay();
    }
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(drawn.begin(), drawn.end(), [](const auto& v) { return v->events.size() == 2; });
    }));
    std::set<QThread*> threads;
    for (const auto& view : drawn)
        {
            const auto seen = view->drawThreadsSeen();
            threads.insert(seen.begin(), seen.end());
        }
    // Exactly four distinct threads drew.
    EXPECT_EQ(threads.size(), 4u);
}

TEST(RGRenderQueuePoolTest, OneQueuePerProcessorUpToSixteen)
{
    // The processor count is clamped to 1 through 16: 0 gives 1, 20 gives 16.
    const std::vector<std::pair<int, int>> cases { { 0, 1 }, { 1, 1 }, { 4, 4 }, { 16, 16 }, { 20, 16 } };
    for (const auto& [processors, expected] : cases)
        EXPECT_EQ(RGRenderQueuePool::queueCountFor(processors), expected) << processors;
    EXPECT_EQ(RGRenderQueuePool::withQueueCount(20)->queueCount(), 16);
    // A pool built from an empty list still reports one queue.
    EXPECT_EQ(RGRenderQueuePool({}).queueCount(), 1);
    const auto pool = RGRenderQueuePool::shared();
    EXPECT_EQ(pool->queueCount(), RGRenderQueuePool::queueCountFor(QThread::idealThreadCount()));
    EXPECT_EQ(pool->next()->label(), QStringLiteral("pxreader_render"));
}

// Destroying the view while its draw is still queued: running the draw later calls no didDisplay.
TEST_F(RGAsyncLayerTest, ViewDestroyedWhileDrawWaitsIsSafe)
{
    auto view = std::make_unique<TestView>();
    useManualQueue(*view);
    auto completions = std::make_shared<int>(0);
    view->completions = completions;
    view->layer.setNeedsDisplay();
    drainMainQueue();
    view.reset();
    ASSERT_EQ(render().pending(), 1u);
    render().runAll();
    drainMainQueue();
    EXPECT_EQ(*completions, 0);
}

TEST_F(RGAsyncLayerTest, ViewDestroyedWhileDrawRunsDropsTheResult)
{
    auto view = std::make_unique<TestView>();
    auto pool = RGRenderQueuePool::withQueueCount(1);
    view->layer.setRenderQueuePool(pool);
    auto completions = std::make_shared<int>(0);
    view->completions = completions;
    // drawing signals that the draw has started; release holds it until the view is gone.
    std::binary_semaphore drawing(0), release(0);
    view->duringDraw = [&] {
        drawing.release();
        release.acquire();
    };
    view->layer.setNeedsDisplay();
    // Polls with try_acquire so waitFor keeps the main loop turning.
    ASSERT_TRUE(waitFor([&] { return drawing.try_acquire(); }));
    view.reset();
    release.release();

    // Queued behind the draw on its serial queue, then behind its completion
    // on the main queue.
    bool drained = false;
    // Posted after the draw on the same serial queue, then onto the main queue behind any
    // completion, so once drained is set any didDisplay would already have run.
    pool->next()->async([&drained] { DispatchQueue::main().async([&drained] { drained = true; }); });
    ASSERT_TRUE(waitFor([&] { return drained; }));
    EXPECT_EQ(*completions, 0);
}

// A zero-width view is cleared during display itself, with no queued draw and no draw call; the
// release queue runs its task inline and is used only if there was a bitmap.
TEST_F(RGAsyncLayerTest, LayerBelowOnePointIsClearedAtOnce)
{
    for (const bool hadContents : { true, false }) {
        TestView view(QSize(0, 30));
        useManualQueue(view);
        int releases = 0;
        view.layer.setReleaseQueue([&releases](DispatchQueue::Task task) {
            ++releases;
            task();
        });
        if (hadContents) {
            QImage old(4, 4, QImage::Format_ARGB32_Premultiplied);
            view.layer.setContents(old);
        }
        // Reset so the count holds only the releases display itself causes.
        releases = 0;
        view.layer.display();
        EXPECT_TRUE(view.layer.contents().isNull());
        EXPECT_EQ(releases, hadContents ? 1 : 0);
        EXPECT_EQ(view.events, (std::vector<std::string> { "will", "did:true" }));
        EXPECT_EQ(render().pending(), 0u);
        EXPECT_TRUE(view.drawThreadsSeen().empty());
    }
}

// No display function: the contents are cleared during the call, with nothing queued.
TEST_F(RGAsyncLayerTest, TaskWithoutDrawingClearsTheContents)
{
    TestView view;
    useManualQueue(view);
    view.layer.setContents(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
    view.drawing = false;
    view.layer.display();
    EXPECT_TRUE(view.layer.contents().isNull());
    EXPECT_EQ(view.events, (std::vector<std::string> { "will", "did:true" }));
    EXPECT_EQ(render().pending(), 0u);
}

TEST_F(RGAsyncLayerTest, ReplacedContentsAreReleasedOffTheMainThread)
{
    std::vector<DispatchQueue::Task> released; // outlives the view, which releases its last bitmap
    TestView view;
    useManualQueue(view);
    view.layer.setReleaseQueue([&released](DispatchQueue::Task task) { released.push_back(std::move(task)); });
    for (int i = 0; i < 2; ++i) {
        view.layer.display();
        render().runAll();
        drainMainQueue();
    }
    EXPECT_EQ(released.size(), 1u) << "the first bitmap is released when the second replaces it";
}

// The release queue runs inline, so a replaced bitmap is back in the pool by the next draw. Draw 1
// makes A; draw 2 needs a new B because A is still shown, and releases A; draw 3 reuses A, wiped
// to transparent.
TEST_F(RGAsyncLayerTest, AReplacedBitmapServesALaterDrawOfItsSizeWipedClean)
{
    TestView view(QSize(37, 23));
    useManualQueue(view);
    view.layer.setReleaseQueue([](DispatchQueue::Task task) { task(); });
    const auto draw = [&] {
        view.layer.display();
        render().runAll();
        drainMainQueue();
    };
    draw();
    const uchar* first = view.layer.contents().constBits();
    view.color = Qt::transparent;
    draw();
    EXPECT_NE(view.layer.contents().constBits(), first) << "the first was still shown while the second was drawn";
    draw();
    EXPECT_EQ(view.layer.contents().constBits(), first) << "no new bitmap: the first came back";
    EXPECT_EQ(view.installedColor().alpha(), 0) << "without the red drawn on it before";

    // A bitmap shared elsewhere is never drawn over.
    const QImage kept = view.layer.contents();
    draw();
    draw();
    EXPECT_NE(view.layer.contents().constBits(), kept.constBits());
}

TEST_F(RGAsyncLayerTest, BitmapFollowsOpacityBackgroundAndScale)
{
    struct Case {
        bool opaque;
        std::optional<QColor> background;
        QColor expected;
    };
    // Only opaque layers get a fill: white by default, or the background color; a half-transparent
    // black over white gives 127 grey, within the ±1 tolerance. Non-opaque layers stay fully
    // transparent.
    const std::vector<Case> cases {
        { false, std::nullopt, QColor(0, 0, 0, 0) },
        { true, std::nullopt, QColor(Qt::white) },
        { true, QColor(Qt::black), QColor(Qt::black) },
        { true, QColor(0, 0, 0, 128), QColor(127, 127, 127) },
        { false, QColor(Qt::black), QColor(0, 0, 0, 0) },
    };
    for (const auto& c : cases) {
        TestView view(QSize(10, 5));
        useManualQueue(view);
        view.color = Qt::transparent; // draws nothing visible over the fill
        view.layer.setOpaque(c.opaque);
        view.layer.setBackgroundColor(c.background);
        // Scale 3 turns the 10×5 view into a 30×15 bitmap with a device pixel ratio of 3.
        view.layer.setContentsScale(3);
        view.layer.display();
        render().runAll();
        drainMainQueue();
        const auto& image = view.layer.contents();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(30, 15));
        EXPECT_EQ(image.devicePixelRatio(), 3.0);
        // The bottom-right pixel, so the whole scaled bitmap must be filled.
        const auto pixel = image.pixelColor(29, 14);
        EXPECT_NEAR(pixel.red(), c.expected.red(), 1);
        EXPECT_EQ(pixel.alpha(), c.expected.alpha());
    }
}

} // namespace

} // namespace moxsdk
