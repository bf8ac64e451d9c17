/*
 * Checks the task queues: a serial DispatchQueue runs tasks one at a time in submission order off
 * the main thread, and the main queue runs posted tasks on the test's own thread in order. A queue
 * may drop its last owner from inside its own task, and a stopped SerialQueue lets its running
 * task end but discards the queued ones. ManualQueue holds tasks until the test steps it. State
 * shared with worker threads is guarded by a mutex or an atomic, and waitFor is used to wait until
 * a condition holds.
 */
#include "ManualQueue.h"
#include "WaitFor.h"
#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"
#include "ReaderMoxSDK/platform/foundation/SerialQueue.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace moxsdk {

TEST(DispatchQueue, SerialQueueRunsTasksInOrderOffTheMainThread)
{
    auto queue = DispatchQueue::serial(QStringLiteral("test.serial"));
    std::mutex lock;
    std::vector<int> order;
    // Atomic because worker tasks write it while the main thread reads it.
    std::atomic<bool> offMain = true;
    QThread* mainThread = QThread::currentThread();
    for (int i = 0; i < 200; ++i) {
        // i is captured by value so each task records its own index; the locals are captured by
        // reference and stay alive because the sync below waits for all tasks.
        queue->async([&, i] {
            if (QThread::currentThread() == mainThread)
                offMain = false;
            std::lock_guard guard(lock);
            order.push_back(i);
        });
    }
    // An empty sync task is a barrier: on a serial queue it runs after the 200 tasks, so order is
    // complete once it returns.
    queue->sync([] {});
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[size_t(i)], i);
    EXPECT_TRUE(offMain);
    EXPECT_EQ(queue->label(), QStringLiteral("test.serial"));
}

TEST(DispatchQueue, MainQueueTasksRunOnTheMainThreadInOrder)
{
    auto worker = DispatchQueue::serial(QStringLiteral("test.worker"));
    std::vector<int> order;
    // No lock is needed here: only main-queue tasks write these, and they run on the same thread
    // that reads them.
    bool allOnMain = true;
    QThread* mainThread = QThread::currentThread();
    worker->async([&] {
        for (int i = 0; i < 10; ++i) {
            // Posted from the worker thread, these tasks can only run while the main thread sits
            // in waitFor below.
            DispatchQueue::main().async([&, i] {
                allOnMain = allOnMain && QThread::currentThread() == mainThread;
                order.push_back(i);
            });
        }
    });
    ASSERT_TRUE(waitFor([&] { return order.size() == 10; }));
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_TRUE(DispatchQueue::main().isCurrent());
}

TEST(DispatchQueue, QueueReleasedByItsOwnTaskFinishesSafely)
{
    std::atomic<bool> ran = false;
    auto queue = DispatchQueue::serial(QStringLiteral("test.self"));
    auto* raw = queue.get();
    // The queue's only strong reference lives in a heap shared_ptr that the task copies, so the
    // task ends up holding the last path to the queue.
    auto holder = std::make_shared<std::shared_ptr<DispatchQueue>>(std::move(queue));
    raw->async([holder, &ran]() mutable {
        holder->reset(); // drops the last reference from inside the worker
        ran = true;
    });
    // After this, the task's copy of holder is the only owner, and its reset drops the queue while
    // that task is still running.
    holder.reset();
    // ran is set after the reset, so it shows the task ran to its end after its queue was
    // released.
    EXPECT_TRUE(waitFor([&] { return ran.load(); }));
}

TEST(DispatchQueue, StoppedSerialQueueEndsItsRunningTaskAndRefusesTheRest)
{
    SerialQueue queue(QStringLiteral("test.stop"));
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<int> ran = 0;
    // This first task blocks until release is set, keeping the queue busy while stop() is called.
    queue.async([&, released = release.get_future().share()] {
        started.set_value();
        released.wait();
        ++ran;
    });
    // Queued behind the blocked task, this one must be discarded by stop() and never run.
    queue.async([&] { ++ran; });
    started.get_future().wait();

    // stop() runs on its own thread because it does not return until the running task ends, and
    // that task waits on release below.
    std::thread stopper([&] { queue.stop(); });
    ASSERT_TRUE(waitFor([&] { return queue.isStopped(); }));
    release.set_value(); // stop() has dropped the waiting task and now waits for this one
    stopper.join();
    // Only the first task ran, so the count is 1.
    EXPECT_EQ(ran, 1);

    queue.async([&] { ++ran; });
    queue.sync([&] { ++ran; }); // returns at once
    EXPECT_EQ(ran, 1);

    SerialQueue selfStopping(QStringLiteral("test.stop.self"));
    // stop() is called from inside a sync task on the same queue; that task still finishes, taking
    // ran to 2.
    selfStopping.sync([&] {
        selfStopping.stop();
        ++ran;
    });
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(selfStopping.isStopped());
}

TEST(ManualQueue, HoldsTasksUntilStepped)
{
    ManualQueue queue;
    int value = 0;
    queue.async([&] { value = 1; });
    queue.async([&] { value = 2; });
    EXPECT_EQ(value, 0);
    EXPECT_EQ(queue.pending(), 2u);
    // runOne runs the oldest task and returns true; once nothing is pending it returns false.
    EXPECT_TRUE(queue.runOne());
    EXPECT_EQ(value, 1);
    queue.runAll();
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(queue.runOne());
}

} // namespace moxsdk
