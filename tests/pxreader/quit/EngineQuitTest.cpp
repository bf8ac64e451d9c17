// The engine when the application ends. This binary has its own main: its
// test ends the application object, which no other test may share.
#include "ReaderMoxSDK/pxreader/PXReaderParser.h"
#include "ReaderMoxSDK/pxreader/PXReaderView.h"
#include "ReaderMoxSDK/pxreader/RGRenderQueuePool.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace moxsdk {

namespace {

std::atomic<int> endedWorkers { 0 };

// Counts the calling thread's end: its thread-local objects go with it.
void countThreadEnd()
{
    thread_local struct EndCounter {
        ~EndCounter() { ++endedWorkers; }
    } counter;
    static_cast<void>(counter);
}

} // namespace

// The layout and render queues end with the application object, before the
// statics that hold them: a worker that outlived it would tear its font cache
// down after Qt's font database, a crash at exit with a font of 65,536 px or
// more. Work sent to them afterwards is refused.
TEST(EngineAtQuit, QueuesEndWithTheApplicationAndRefuseLaterWork)
{
    int argc = 1;
    char name[] = "pxreader_quit_tests";
    char* argv[] = { name, nullptr };
    auto app = std::make_unique<QApplication>(argc, argv);

    auto config = std::make_shared<PXReaderConfig>();
    config->textSize = QSizeF(320, 480);
    config->mainBody.font.setPixelSize(70000);
    auto parser = PXReaderParser::create(PXReaderData({}, {}, QStringLiteral("大字的一页")), config);
    PXReaderSegmentList pages;
    bool laidOut = false;
    parser->parse({}, [&](const PXReaderSegmentList& result) {
        pages = result;
        laidOut = true;
    });
    ASSERT_TRUE(waitFor([&] { return laidOut; }, 30000));
    ASSERT_FALSE(pages.isEmpty());

    const std::unique_ptr<PXReaderView> view(PXReaderView::view(pages.first()));
    bool drawn = false;
    QObject::connect(&view->layer(), &RGAsyncLayer::contentsChanged, view.get(), [&] { drawn = true; });
    ASSERT_TRUE(waitFor([&] { return drawn; }, 30000));

    const auto renderQueues = RGRenderQueuePool::shared();
    PXReaderParser::parserQueue().sync(countThreadEnd);
    for (int i = 0; i < renderQueues->queueCount(); ++i)
        renderQueues->next()->sync(countThreadEnd);
    ASSERT_EQ(endedWorkers, 0);

    app.reset();
    EXPECT_EQ(endedWorkers, 1 + renderQueues->queueCount()) << "every worker has ended with the application";

    bool ran = false;
    PXReaderParser::parserQueue().async([&ran] { ran = true; });
    PXReaderParser::parserQueue().sync([&ran] { ran = true; });
    renderQueues->next()->sync([&ran] { ran = true; });
    EXPECT_FALSE(ran);
}

} // namespace moxsdk

using namespace moxsdk;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
