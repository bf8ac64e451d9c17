/*
 * Checks the text stack: how a styled string is broken into lines, how a label limits, truncates
 * and sizes those lines, how appended runs keep their own formats, and how a gradient view paints.
 * The `intro` helper builds a 16-pixel grey string with a chosen line spacing. Most tests lay it
 * out at a width of 335 and check line content, line widths and total height.
 */
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/GradientView.h"
#include "ReaderMoxSDK/platform/ui/views/TextLines.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Sets the size in pixels, so widths and heights measured in the tests do not depend on the
// screen's point-to-pixel ratio.
QFont systemFont(int pixelSize)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    return font;
}

// The default spacing of 8 is the value the spacing test compares against a spacing of 0.
AttributedString intro(const QString& text, qreal lineSpacing = 8)
{
    AttributedString attributed(text, systemFont(16), QColor(86, 86, 86));
    attributed.setLineSpacing(lineSpacing);
    return attributed;
}

// Six repeats make the text run well past three lines at width 335, which the first test and the
// truncation test need.
const QString kLongText = QString("这是一本关于修仙的小说，主角从山村少年一路成长为一代宗师。").repeated(6);

TEST(TextLines, LinesCoverTheTextInOrderAndFitTheWidth)
{
    const TextLines lines(intro(kLongText), 335);
    ASSERT_GT(lines.lines().size(), 3);
    // Joining the lines must give back the exact text, so breaking drops, duplicates or reorders
    // no character.
    EXPECT_EQ(lines.texts().join(QString()), kLongText);
    for (const TextLines::Line& line : lines.lines())
        EXPECT_LE(line.naturalWidth, 335);
}

TEST(TextLines, HardBreaksStayAtTheEndOfTheirLine)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    // Each newline, and "\r\n" as one unit, stays at the end of the line it closes. Two newlines
    // in a row give a line holding only "\n", and empty text gives no lines at all.
    for (const Case& c : { Case { "第一行\n第二行", { "第一行\n", "第二行" } }, Case { "a\r\nb", { "a\r\n", "b" } },
             Case { "x\n\ny", { "x\n", "\n", "y" } }, Case { "", {} } }) {
        EXPECT_EQ(TextLines(intro(c.text), 335).texts(), c.lines) << qPrintable(c.text);
    }
}

TEST(TextLines, EmojiAreNeverSplit)
{
    // Each emoji is a surrogate pair, and 100 of them at width 100 are forced onto several lines.
    const QString text = QString::fromUtf8("😀😃😄😁😆").repeated(20);
    const TextLines lines(intro(text), 100);
    ASSERT_GT(lines.lines().size(), 1);
    // A line starting with a low surrogate would mean a pair had been cut across two lines.
    for (const QString& line : lines.texts())
        EXPECT_FALSE(line.front().isLowSurrogate());
    EXPECT_EQ(lines.texts().join(QString()), text);
}

TEST(TextLines, LineSpacingGoesBetweenLines)
{
    const TextLines tight(intro(kLongText, 0), 335);
    const TextLines spaced(intro(kLongText, 8), 335);
    ASSERT_EQ(tight.lines().size(), spaced.lines().size());
    // Spacing goes only between lines, so n lines gain 8 × (n − 1). `height(3)` measures the first
    // three lines, which have two gaps, so it gains 16.
    EXPECT_DOUBLE_EQ(spaced.height(), tight.height() + 8 * (tight.lines().size() - 1));
    EXPECT_DOUBLE_EQ(spaced.height(3), tight.height(3) + 16);
}

TEST(AttributedLabel, TruncatesTheTailOfTheLastShownLine)
{
    AttributedLabel label;
    label.resize(335, 200);
    label.setAttributedText(intro(kLongText));
    label.setNumberOfLines(3);
    EXPECT_TRUE(label.isTruncated());
    const QStringList shown = label.visibleLines();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown.last().endsWith(QStringLiteral("…")));
    // Removing the ellipsis with `chopped(1)`, the three shown lines must still be a prefix of the
    // full text.
    EXPECT_TRUE(kLongText.startsWith(shown[0] + shown[1] + shown[2].chopped(1)));
    // The label's height for three lines is the height of the first three laid-out lines, rounded
    // up, so hidden lines add nothing.
    EXPECT_EQ(label.heightForWidth(335), qCeil(TextLines(intro(kLongText), 335).height(3)));

    // Word wrap cuts the text at a line end without adding an ellipsis.
    label.setLineBreakMode(AttributedLabel::LineBreakMode::WordWrap);
    EXPECT_FALSE(label.visibleLines().last().endsWith(QStringLiteral("…")));

    // A limit of 0 means no limit, so nothing is truncated.
    label.setNumberOfLines(0);
    EXPECT_FALSE(label.isTruncated());
    // The limit of 3 still applies after `setText`, but a one-character text fills a single line
    // and is not truncated.
    label.setText(QStringLiteral("短"));
    label.setNumberOfLines(3);
    EXPECT_FALSE(label.isTruncated());
    EXPECT_EQ(label.visibleLines(), QStringList { "短" });
}

TEST(AttributedLabel, RunsKeepTheirOwnFonts)
{
    AttributedString text(QStringLiteral("正文"), systemFont(16), Qt::black);
    text.append(QStringLiteral("查看更多"), systemFont(13), QColor(151, 151, 151));
    const auto formats = text.formats();
    ASSERT_EQ(formats.size(), 2);
    // The appended run starts where the first one ended, 2 characters in.
    EXPECT_EQ(formats[1].start, 2);
    EXPECT_EQ(formats[1].format.font().pixelSize(), 13);
    // The range starting at 1 with length 3 overlaps the first run [0, 2) in only one character,
    // so its first format is clipped to length 1.
    EXPECT_EQ(text.formats(1, 3).first().length, 1);
}

TEST(GradientView, PaintsFromStartColourToEndColour)
{
    GradientView view;
    view.resize(100, 20);
    view.setColors({ QColor(255, 0, 0), QColor(0, 0, 255) });
    // The start and end points are fractions of the view, so (1, 0) is the right edge and the
    // gradient runs left to right.
    view.setStartPoint({ 0, 0 });
    view.setEndPoint({ 1, 0 });
    const QImage image = view.grab().toImage();
    // Pixels are sampled one in from each edge at mid-height. At x = 1 the gradient is about 1% of
    // the way across, roughly red 252 and blue 3, well inside the limits below.
    const QColor left = image.pixelColor(1, 10);
    const QColor right = image.pixelColor(image.width() - 2, 10);
    EXPECT_GT(left.red(), 240);
    EXPECT_LT(left.blue(), 15);
    EXPECT_GT(right.blue(), 240);
    EXPECT_LT(right.red(), 15);
}

} // namespace

} // namespace moxsdk
