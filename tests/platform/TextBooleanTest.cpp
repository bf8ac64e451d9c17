/*
 * Checks textBoolValue against a table. As the cases show, leading whitespace and one sign are
 * skipped, then zeros, and the first remaining character decides: y or t in either case, or a
 * digit from 1 to 9, gives true; anything else, or nothing, gives false.
 */
#include "ReaderMoxSDK/platform/foundation/TextBoolean.h"

#include <gtest/gtest.h>

namespace moxsdk {

TEST(TextBoolean, FollowsThePlatformRule)
{
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        { "1", true }, { "true", true }, { "YES", true }, { "yes", true }, { "01", true }, { " t", true },
        { "\t\nY", true }, { "+7", true }, { "-1", true }, { "9abc", true }, { "Tuesday", true },
        { "0", false }, { "false", false }, { "", false }, { "   ", false }, { "no", false }, { "00", false },
        { "0x1", false }, { "+0", false }, { "NO", false }, { "abc", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textBoolValue(QString::fromUtf8(c.text)), c.expected);
    }
}

} // namespace moxsdk
