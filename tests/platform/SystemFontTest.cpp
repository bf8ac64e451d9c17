/*
 * Checks that systemFont turns a size into a whole pixel size, rounded (15.5 gives 16) and clamped
 * to 1..65535. Zero, negative values, negative infinity and NaN all give 1, and every case yields
 * the same family.
 */
#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <gtest/gtest.h>

#include <limits>

namespace moxsdk {

TEST(SystemFont, SizeIsRoundedAndKeptWithinWhatFontEnginesTake)
{
    struct Case {
        qreal size;
        int pixels;
    };
    const Case cases[] = {
        { 16, 16 },
        { 15.5, 16 },
        { 0.2, 1 },
        { 0, 1 },
        { -20, 1 },
        { 65535, 65535 },
        { 65536, 65535 },
        { 1e12, 65535 },
        { std::numeric_limits<qreal>::max(), 65535 },
        { std::numeric_limits<qreal>::infinity(), 65535 },
        { -std::numeric_limits<qreal>::infinity(), 1 },
        { std::numeric_limits<qreal>::quiet_NaN(), 1 },
    };
    for (const Case& c : cases) {
        const QFont font = systemFont(c.size);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.size;
        EXPECT_EQ(font.family(), QStringLiteral("Noto Sans CJK SC")) << c.size;
    }
}

} // namespace moxsdk
