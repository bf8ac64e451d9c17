/*
 * Table-driven tests for the kit's text helpers: chapter repair and character slicing, styled
 * text, Chinese word-count and scaled-number formatting, truncation, hex colour parsing and
 * interpolation, relative time, MD5 and map-to-string joining. Each table loop streams its case's
 * input into the failure message, so a failing row names itself. The relative-time test checks
 * both the form that takes an explicit now and the one-argument form, which gets now from a
 * ManualClock.
 */
#include "ManualClock.h"

#include "ReaderMoxSDK/core/utils/ChapterText.h"
#include "ReaderMoxSDK/core/utils/DictionaryText.h"
#include "ReaderMoxSDK/core/utils/HexColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/NumberFormat.h"
#include "ReaderMoxSDK/core/utils/RelativeTime.h"
#include "ReaderMoxSDK/core/utils/StyledText.h"
#include "ReaderMoxSDK/core/utils/TextDigest.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Two ideographic spaces; every line the repair keeps is expected to begin with this prefix.
const QString indent = QStringLiteral("\u3000\u3000");

struct RepairCase {
    const char* name;
    QString input;
    QString expected;
};

} // namespace

TEST(ChapterText, RepairTable)
{
    const QString emoji = QStringLiteral("\U0001F600");
    // Trace of "A<br><br>  <br>B": it splits on lower-case <br>, drops the empty and space-only
    // pieces, and joins the indented remainder with "\n". Upper-case and self-closing tags are not
    // breaks and stay in the text.
    const RepairCase cases[] = {
        { "empty", QString(), QString() },
        { "two paragraphs", QStringLiteral("A<br>B"), indent + "A\n" + indent + "B" },
        { "blank and space-only lines vanish", QStringLiteral("A<br><br>  <br>B"), indent + "A\n" + indent + "B" },
        { "trailing tag leaves no break", QStringLiteral("A<br>"), indent + "A" },
        { "bar and spaces collapse", QStringLiteral("x | y"), indent + "x y" },
        { "run after emoji collapses", emoji + QStringLiteral("   z"), indent + emoji + " z" },
        { "leading ideographic spaces trimmed", QStringLiteral("\u3000\u3000\u3000first\n  second  "),
            indent + "first\n" + indent + "second" },
        { "carriage returns removed", QStringLiteral("a\r\nb\r"), indent + "a\n" + indent + "b" },
        { "inner ideographic run collapses", QStringLiteral("a\u3000\u3000 b"), indent + "a b" },
        { "upper-case and self-closing tags kept", QStringLiteral("a<BR>b<br/>c"), indent + "a<BR>b<br/>c" },
        { "only blanks", QStringLiteral("<br> \u3000 <br>\n"), QString() },
        { "trailing blank lines", QStringLiteral("a\nb\n\n \n"), indent + "a\n" + indent + "b" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(repairChapterContent(c.input), c.expected) << c.name;
}

TEST(ChapterText, SubscriptClampsAndCountsCharacters)
{
    // The zero-width joiners bind three emoji into one character, so text counts five characters:
    // a, b, the family, the grinning face and c.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character
    const QString text = QStringLiteral("ab") + family + QStringLiteral("\U0001F600c");
    // Arguments form a half-open character range, so (1, 4) yields characters 1 to 3. A negative
    // start clamps to 0 and an end past the length clamps to it, so ("x", 0, 2) gives "x". A start
    // past the end, a reversed range or empty input gives an empty string.
    EXPECT_EQ(subscript(QStringLiteral("x"), 0, 2), QStringLiteral("x"));
    EXPECT_EQ(subscript(text, 2, 3), family);
    EXPECT_EQ(subscript(text, 1, 4), QStringLiteral("b") + family + QStringLiteral("\U0001F600"));
    EXPECT_EQ(subscript(text, -5, 1), QStringLiteral("a"));
    EXPECT_EQ(subscript(text, 7, 9), QString());
    EXPECT_EQ(subscript(text, 3, 2), QString());
    EXPECT_EQ(subscript(QString(), 0, 3), QString());
}

TEST(StyledText, OneFontColourSpacingOverTheWholeText)
{
    QFont font;
    font.setPixelSize(15);
    // Expects a single format run over all four characters, carrying pixel size, colour and letter
    // spacing. Line and letter spacing are also stored on the string itself.
    const AttributedString text = attributedString(QStringLiteral("解锁本章"), font, QColor(233, 68, 22), 6, 1.5);
    EXPECT_EQ(text.text(), QStringLiteral("解锁本章"));
    EXPECT_EQ(text.lineSpacing(), 6);
    EXPECT_EQ(text.letterSpacing(), 1.5);
    const auto runs = text.formats();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].start, 0);
    EXPECT_EQ(runs[0].length, 4);
    EXPECT_EQ(runs[0].format.foreground().color(), QColor(233, 68, 22));
    EXPECT_EQ(runs[0].format.font().pixelSize(), 15);
    EXPECT_EQ(runs[0].format.font().letterSpacing(), 1.5);
}

TEST(NumberFormat, WordCountTable)
{
    // 10000 stays plain and 万 starts above it. The one decimal is cut, not rounded, so 99999 gives
    // 9.9万. Exactly 100000000 stays 10000万, and larger values stay in 亿 with no bigger unit.
    const std::pair<double, QString> cases[] = {
        { 0, "0" },
        { 9999, "9999" },
        { 10000, "10000" },
        { 10001, "1万" },
        { 12345, "1.2万" },
        { 99999, "9.9万" },
        { 123456789, "1.2亿" },
        { 100000000, "10000万" },
        { 1e13, "100000亿" },
    };
    for (const auto& [words, text] : cases)
        EXPECT_EQ(wordCountText(words), text) << words;
}

TEST(NumberFormat, FormatEdges)
{
    // With a zero or negative step the value stays unscaled and the unit comes from the given
    // index. An index past the list falls back to the first entry, and an empty unit list gives an
    // empty unit.
    const ScaledNumber zeroStep = format(50000, 0, TenThousandProgressUnits(), 1);
    EXPECT_EQ(zeroStep.value, 50000);
    EXPECT_EQ(zeroStep.unit, QStringLiteral("万"));
    const ScaledNumber negativeStep = format(50000, -10, TenThousandProgressUnits(), 0);
    EXPECT_EQ(negativeStep.value, 50000);
    EXPECT_EQ(negativeStep.unit, QString());
    const ScaledNumber beyond = format(50000, 10000, TenThousandProgressUnits(), 7);
    EXPECT_EQ(beyond.value, 50000) << "no step past the list";
    EXPECT_EQ(beyond.unit, QString()) << "first entry";
    EXPECT_EQ(format(5, 10, {}, 0).unit, QString());
}

TEST(NumberFormat, TruncateTable)
{
    // Rounds toward minus infinity: 1.99 gives 1.9, but -1.25 gives -1.3 and -9.99 gives -10.
    // Negative places work on tens and above: 15 at -1 gives 10, -15 gives -20, 5 at -3 gives 0
    // and -5 gives -1000. Trailing zeros are dropped (3.0 gives "3"), and 1e20 is written without
    // an exponent.
    const std::tuple<double, qint16, QString> cases[] = {
        { 1.25, 1, "1.2" },
        { 3.0, 1, "3" },
        { 0.05, 1, "0" },
        { 1.7, 1, "1.7" },
        { 1.99, 1, "1.9" },
        { 12.345, 2, "12.34" },
        { 5, 0, "5" },
        { 5.9, 0, "5" },
        { -1.25, 1, "-1.3" },
        { -0.04, 1, "-0.1" },
        { -3.0, 1, "-3" },
        { -9.99, 1, "-10" },
        { 1e20, 1, "100000000000000000000" },
        { 0.1234, -1, "0" },
        { 15, -1, "10" },
        { 1234.5, -2, "1200" },
        { 5, -3, "0" },
        { -15, -1, "-20" },
        { -0.1234, -1, "-10" },
        { -5, -3, "-1000" },
        { -1200, -2, "-1200" },
        { 0.999, 2, "0.99" },
        { -0.999, 2, "-1" },
    };
    for (const auto& [number, places, text] : cases)
        EXPECT_EQ(truncate(number, places), text) << number << " " << places;
}

TEST(HexColor, ParsesLikeTheScanner)
{
    const QColor theme = QColor::fromRgb(233, 68, 22);
    // Accepted forms: "#", "0x" or "0X" prefixes, leading spaces, a '#' between digits, trailing
    // non-hex text and the eight-digit FFE94416, all giving the theme colour.
    for (const char* text : { "E94416", "#E94416", "0xE94416", "0Xe94416", "  E94416", "#E9#4416", "E94416zz", "FFE94416" })
        EXPECT_EQ(colorFromHexString(QString::fromLatin1(text)), theme) << text;
    // Input with no hex digit after the optional prefix, or with a leading minus sign, falls back
    // to black.
    for (const char* text : { "", "zz", "#", "0x", "-E94416" })
        EXPECT_EQ(colorFromHexString(QString::fromLatin1(text)), QColor(Qt::black)) << text;
    // The digits are read as one number, so a short value like FF fills only the low byte: blue
    // 255.
    EXPECT_EQ(colorFromHexString(QStringLiteral("FF")), QColor::fromRgb(0, 0, 255));
    EXPECT_EQ(colorFromHexString(QStringLiteral("E94416")).alpha(), 255);
}

TEST(HexColor, ConstantsAndInterpolation)
{
    EXPECT_EQ(kColorTheme, QColor::fromRgb(233, 68, 22));
    EXPECT_EQ(kColor4A, QColor::fromRgb(74, 74, 74));
    EXPECT_EQ(kColor9B, QColor::fromRgb(155, 155, 155));
    EXPECT_EQ(kColorF7, QColor::fromRgb(247, 247, 247));
    EXPECT_EQ(kColorArray, QStringList({ "F9E0E0", "FCF2E0", "E1EFFD", "E5F8ED", "E0E9FF" }));
    EXPECT_EQ(ChangeSkinColorNotification, QStringLiteral("ChangeSkinColorNotification"));

    // Halfway from transparent black to opaque (1, 0.5, 0), every channel, alpha included, lands
    // on its midpoint: red 0.5, green 0.25, alpha 0.5.
    const QColor middle = caculateColor(QColor::fromRgbF(0, 0, 0, 0), QColor::fromRgbF(1, 0.5f, 0, 1), 0.5);
    EXPECT_NEAR(middle.redF(), 0.5, 0.01);
    EXPECT_NEAR(middle.greenF(), 0.25, 0.01);
    EXPECT_NEAR(middle.alphaF(), 0.5, 0.01);
}

TEST(RelativeTime, Table)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    // Ages in seconds: future times and up to 59 s give 刚刚. After that come floored minutes under
    // an hour (3599 gives 59), hours under a day and days under 30 days.
    const std::pair<qint64, QString> cases[] = {
        { -100, "刚刚" },
        { 0, "刚刚" },
        { 59, "刚刚" },
        { 61, "1分钟前" },
        { 3599, "59分钟前" },
        { 3600, "1小时前" },
        { 86399, "23小时前" },
        { 86400, "1天前" },
        { 2591999, "29天前" },
    };
    for (const auto& [ago, text] : cases)
        EXPECT_EQ(callTimeAfterNow(now.addSecs(-ago), now), text) << ago;
    // At exactly 2592000 s, which is 30 days, the text switches to the local date as yyyy-MM-dd.
    const QDateTime thirtyDays = now.addSecs(-2592000);
    EXPECT_EQ(callTimeAfterNow(thirtyDays, now), thirtyDays.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));

    // The one-argument form takes now from the clock, so pinning the manual clock to now must
    // reproduce the table's results.
    ManualClock clock;
    clock.setCurrentDateTime(now);
    EXPECT_EQ(callTimeAfterNow(now.addSecs(-3600)), QStringLiteral("1小时前")) << "now is the clock's";
}

TEST(TextDigest, Md5IsUpperCaseHex)
{
    // Expected digests are written in upper-case hex, the form the helper returns.
    EXPECT_EQ(md5(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(md5(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    // For non-ASCII input only the shape is checked: 32 upper-case hex characters.
    const QString chinese = md5(QStringLiteral("书城"));
    EXPECT_EQ(chinese.size(), 32);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(chinese).hasMatch());
}

TEST(DictionaryText, ComponentsAndTransitionString)
{
    // An empty map yields no value at all rather than an empty string, for both helpers.
    EXPECT_FALSE(components({}).has_value());
    EXPECT_FALSE(transitionString({}, QStringLiteral("&")).has_value());
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the expected text shows the
    // integer written with every digit. Keys come out in sorted order, and booleans are written as
    // true.
    const QVariantMap map { { "b", 2 }, { "a", "x" }, { "c", true }, { "d", qint64(9007199254740993LL) } };
    EXPECT_EQ(transitionString(map, QStringLiteral("&")), QStringLiteral("a=x&b=2&c=true&d=9007199254740993"));
    EXPECT_EQ(transitionString({ { "k", "a b&c" } }, QStringLiteral(",")), QStringLiteral("k=a b&c")) << "not escaped";
    const auto pairs = components(map);
    ASSERT_TRUE(pairs.has_value());
    // Pairs come back in key order, so the first one is a.
    EXPECT_EQ(pairs->first(), qMakePair(QStringLiteral("a"), QStringLiteral("x")));
}

} // namespace moxsdk
