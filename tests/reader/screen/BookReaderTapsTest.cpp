/*
 * Tests how taps and clicks drive the reader on the shared screen fixture. Each case sets a stored
 * preference, opens a reader at a chapter, waits for a laid-out page, then taps or clicks and
 * checks the reported position. Tap-zone thirds, every stored page-turn style, automatic reading
 * and the messages at either end of the book are each covered. Every case closes its reader before
 * the next one opens.
 */
#include "ReaderScreenFixture.h"

#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"

namespace moxsdk {

namespace {

class BookReaderTapsTest : public ReaderScreenFixture { };

TEST_F(BookReaderTapsTest, TapZones)
{
    struct Case {
        const char* name;
        double xShare; // of the width; thirds exact on the phone's 375 points
        bool singleTapMode;
        int pageStep; // from the second page: -1 back, 0 none, 1 forward
    };
    const Case cases[] = {
        { "left third", 0.1, false, -1 },
        { "just left of the first third", 124.0 / 375.0, false, -1 },
        { "exactly the first third", 125.0 / 375.0, false, 0 },
        { "middle", 0.5, false, 0 },
        { "exactly the second third", 250.0 / 375.0, false, 0 },
        { "just right of the second third", 251.0 / 375.0, false, 1 },
        { "right third", 0.9, false, 1 },
        { "left third in single-tap mode", 0.1, true, 1 },
        { "middle in single-tap mode", 0.5, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults::standard().setBoolean(
            QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Bool::singleTapMode), c.singleTapMode);
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(10)) } });
        ASSERT_TRUE(waitForPage(reader));
        // Starting from the second page gives a back tap a page to return to, so every case
        // expects page 1 plus its step.
        ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
        // The zone borders in the cases are fractions of 375, so the width is checked before any
        // tap relies on them.
        ASSERT_EQ(reader->view()->width(), 375);
        const auto tapAt = [&] { reader->tapGestureRecognizerAction(QPoint(int(c.xShare * 375.0), 400)); };
        // `turned` waits for a turn, so it is used only where one is expected; a tap that should
        // turn nothing is made directly and checked at once.
        if (c.pageStep != 0)
            ASSERT_TRUE(turned(reader, tapAt));
        else
            tapAt();
        EXPECT_EQ(position(reader).index, 1 + c.pageStep);
        closeReaderForgettingIt();
    }
}

TEST_F(BookReaderTapsTest, ClicksOnThePageTurnInEveryStyle)
{
    for (int raw = 0; raw <= 7; ++raw) {
        SCOPED_TRACE(raw);
        UserDefaults::standard().setInteger(
            QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Int::transitionStyle), raw);
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(11)) } });
        ASSERT_TRUE(waitForPage(reader));
        ASSERT_TRUE(turned(reader, [&] { tap(reader, Zone::Right); }));
        ASSERT_TRUE(turned(reader, [&] { tap(reader, Zone::Right); }));
        EXPECT_EQ(position(reader).index, 2);
        // A centre tap in between must not keep the following left tap from turning back one page.
        tap(reader, Zone::Middle);
        ASSERT_TRUE(turned(reader, [&] { tap(reader, Zone::Left); }));
        EXPECT_EQ(position(reader).index, 1);
        closeReaderForgettingIt();
    }
}

TEST_F(BookReaderTapsTest, AutomaticReadingStopsOnAnyTapAndTurnsNothing)
{
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    reader->config()->setTransitionStyle(TransitionStyle::autoGradually);
    ASSERT_TRUE(redrawn(reader, [&] { reader->reload(true); }));
    for (double share : { 0.1, 0.5, 0.9 }) {
        // Speed is set again on each pass because the previous tap stopped it, so every tap is
        // tried against running reading.
        reader->pageViewController()->setSpeed(0.48);
        const Position before = position(reader);
        reader->tapGestureRecognizerAction(QPoint(int(share * 375), 300));
        EXPECT_EQ(reader->pageViewController()->speed(), 0);
        EXPECT_EQ(position(reader), before);
    }
}

TEST_F(BookReaderTapsTest, BoundaryMessagesSitAtTheBottom)
{
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    // A message already on screen makes sure the boundary message replaces it rather than queuing
    // behind it, which the zero queue count confirms.
    Toast::show(reader->view(), QStringLiteral("旧消息"));
    // The reader opens on the first page of the first chapter, so a left tap has nowhere to go and
    // only shows the boundary message.
    tap(reader, Zone::Left);
    ToastView* toast = Toast::currentToast(reader->view());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), QStringLiteral("已是第一章")) << "replacing the toast on screen";
    EXPECT_EQ(toast->duration(), 2000);
    EXPECT_GT(toast->geometry().center().y(), reader->view()->height() / 2) << "at the bottom";
    EXPECT_EQ(Toast::queuedCount(reader->view()), 0);
    EXPECT_EQ(position(reader).index, 0);

    reader->seekToPrevChapter();
    EXPECT_EQ(Toast::currentToast(reader->view())->text(), QStringLiteral("已是第一章"));

    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextChapter(); }));
    EXPECT_EQ(position(reader).chapterId, chapterIdOf(2));
    EXPECT_EQ(position(reader).index, 0);
    ASSERT_TRUE(turned(reader, [&] { reader->seekToPrevChapter(); }));
    EXPECT_EQ(position(reader).chapterId, chapterIdOf(1));

    // The first reader is closed before a second opens at chapter 40, which the test expects to be
    // the last chapter.
    navigation->popViewController(false);
    drainMainQueue();
    BookReaderViewController* atEnd = openReader({ { "chapterId", QString::number(chapterIdOf(40)) } });
    ASSERT_TRUE(waitForPage(atEnd));
    atEnd->seekToNextChapter();
    EXPECT_EQ(Toast::currentToast(atEnd->view())->text(), QStringLiteral("已是最后一章"));
    EXPECT_EQ(position(atEnd).chapterId, chapterIdOf(40));
}

} // namespace

} // namespace moxsdk
