#include "ReaderScreenFixture.h"

#include "ReaderMoxSDK/pxreader/RGBitmapPool.h"

namespace moxsdk {

namespace {

class BookReaderMemoryTest : public ReaderScreenFixture { };

// Page views that scroll or slide draw new pages into the bitmaps of those
// they let go; once the reader has closed, none of them is kept.
TEST_F(BookReaderMemoryTest, ClosingTheReaderGivesThePageBitmapsBack)
{
    RGBitmapPool& pool = RGBitmapPool::shared();
    for (const TransitionStyle style : { TransitionStyle::verticalScroll, TransitionStyle::horizontalCover }) {
        SCOPED_TRACE(int(style));
        UserDefaults::standard().setInteger(
            QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Int::transitionStyle), qint64(style));
        BookReaderViewController* reader = openReader();
        ASSERT_TRUE(waitForPage(reader));
        ASSERT_EQ(reader->pageViewController()->transitionStyle(), style);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
        ASSERT_TRUE(waitFor([&] { return pool.size() > 0; })) << "bitmaps wait for the next draw while the reader reads";

        closeReaderForgettingIt();
        EXPECT_TRUE(waitFor([&] { return pool.size() == 0; }));
    }
}

} // namespace

} // namespace moxsdk
