/*
 * Checks the page model on its own, with no view: spacer and text lines, how a line becomes
 * drawable attributed text, justification, attribute overlays, paragraph selection, a page's free
 * space, spreading attributes across lines by content range, and raw-value conversion of line
 * kinds. Lines come from textLine and are drawn with the harness's fixedBackend and fixedConfig,
 * so every expected width is exact.
 */
#include "ParserHarness.h"

#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

PXLinePtr textLine(const QString& text, PXLineEndType endType, qsizetype location = 0)
{
    // The fifth argument is ten times the character count, so a four-character line reports 40,
    // the width the paragraph-ending case below expects to draw.
    return std::make_shared<PXLine>(TextRange { location, text.size() }, text, 10, 2, 10 * text.size(), 0, endType,
        std::make_shared<ParagraphStyle>(), PXLineType::content);
}

} // namespace

TEST(PXReaderSegmentTest, SpacerIsBareAndDrawsNothing)
{
    // A spacer made from a bare height has no text, no end type and an empty range, and drawing it
    // gives neither text nor a laid-out line, even with a configuration present.
    const PXLine spacer(50, PXLineType::space);
    EXPECT_EQ(spacer.endType, PXLineEndType::none);
    EXPECT_FALSE(spacer.text.has_value());
    EXPECT_EQ(spacer.textRange, (TextRange { 0, 0 }));
    const PXReaderConfig config;
    const auto drawing = spacer.attributedString(&config, true, *fixedBackend());
    EXPECT_FALSE(drawing.text.has_value());
    EXPECT_EQ(drawing.line, nullptr);
}

TEST(PXReaderSegmentTest, TextLineWithoutConfigurationDrawsNothing)
{
    const auto line = textLine(QStringLiteral("abc"), PXLineEndType::line);
    EXPECT_FALSE(line->attributedString(nullptr, true, *fixedBackend()).text.has_value());
}

// Inside a 100-wide frame, a line ending mid-paragraph is stretched so the offset after its fourth
// character reaches 100, while a paragraph's last line keeps its natural 40.
TEST(PXReaderSegmentTest, OnlyLinesInsideParagraphsAreJustified)
{
    const auto config = fixedConfig(QSizeF(100, 100));
    struct Case {
        PXLineEndType endType;
        qreal drawnWidth;
    } const cases[] = {
        { PXLineEndType::line, 100 },
        { PXLineEndType::paragraph, 40 },
    };
    for (const auto& row : cases) {
        const auto line = textLine(QStringLiteral("abcd"), row.endType);
        line->frame = QRectF(0, 0, 100, 10);
        const auto drawing = line->attributedString(config.get(), true, *fixedBackend());
        ASSERT_NE(drawing.line, nullptr);
        EXPECT_EQ(drawing.line->offsetForIndex(4), row.drawnWidth);
    }
}

TEST(PXReaderSegmentTest, ExtraAttributesAreLaidOverTheLineStyle)
{
    const auto config = fixedConfig(QSizeF(100, 100));
    const auto line = textLine(QStringLiteral("abcd"), PXLineEndType::paragraph);
    // The overlay sets only a colour over characters 1 and 2 and leaves the other fields empty.
    line->extraAttributes.append({ TextAttributes { std::nullopt, nullptr, QColor(Qt::red) }, { 1, 2 } });
    // Passing false asks for the text alone, so no laid-out line comes back.
    const auto drawing = line->attributedString(config.get(), false, *fixedBackend());
    ASSERT_TRUE(drawing.text.has_value());
    EXPECT_EQ(drawing.line, nullptr);
    EXPECT_EQ(*drawing.text->attributesAt(0)->foregroundColor, QColor(Qt::black));
    EXPECT_EQ(*drawing.text->attributesAt(1)->foregroundColor, QColor(Qt::red));
    // Character 2 lies inside the overlay but still has the style's 10-pixel font, so empty
    // overlay fields leave the base style in place.
    EXPECT_EQ(drawing.text->attributesAt(2)->font->pixelSize(), 10);
    EXPECT_EQ(*drawing.text->attributesAt(3)->foregroundColor, QColor(Qt::black));
}

TEST(PXReaderSegmentTest, SelectingAPartMarksItsLines)
{
    PXReaderParagraphInfo part;
    EXPECT_EQ(part.paragraphIndex, -1);
    EXPECT_TRUE(part.frame.isNull());
    EXPECT_FALSE(part.contextFullText.has_value());
    for (int i = 0; i < 3; ++i)
        part.lines.append(textLine(QStringLiteral("x"), PXLineEndType::line));
    // setSelected pushes the flag down to every line of the part, and clearing it does the same.
    part.setSelected(true);
    for (const auto& line : part.lines)
        EXPECT_TRUE(line->isSelected);
    part.setSelected(false);
    for (const auto& line : part.lines)
        EXPECT_FALSE(line->isSelected);
}

TEST(PXReaderSegmentTest, SpaceFrameIsTheAreaBelowTheLastLine)
{
    auto config = fixedConfig(QSizeF(375, 600));
    // With no lines, the space frame is the whole 375 by 600 text area; once a line ends at 480 +
    // 20 = 500, it runs from 500 to the bottom, 100 high.
    PXReaderSegment page(0, config, std::nullopt);
    EXPECT_EQ(page.spaceFrame(), QRectF(0, 0, 375, 600));
    auto line = textLine(QStringLiteral("a"), PXLineEndType::paragraph);
    line->frame = QRectF(0, 480, 375, 20);
    page.lines.append(line);
    EXPECT_EQ(page.spaceFrame(), QRectF(0, 500, 375, 100));
    // The size comes from the configuration, so without one it stays an empty QSizeF.
    EXPECT_EQ(PXReaderSegment(0, nullptr, std::nullopt).size, QSizeF());
}

TEST(PXReaderSegmentTest, AppendedAttributesFollowTheContentText)
{
    PXReaderSegment page(0, nullptr, std::nullopt);
    // The spacer has no content; the 'a' line covers content 0 to 10 and the 'b' line starts at 10
    // with 12 characters.
    page.lines = { std::make_shared<PXLine>(30, PXLineType::space), textLine(QString(10, u'a'), PXLineEndType::line),
        textLine(QString(12, u'b'), PXLineEndType::paragraph, 10) };
    const TextAttributes red { std::nullopt, nullptr, QColor(Qt::red) };
    // The range is cut per line and made local: the 'a' line gets a zero-length range at its end
    // (10, 0), the 'b' line gets (10 − 10, 12) = (0, 12), and the spacer gets nothing.
    page.appendagesAttributes(red, { 10, 12 });
    EXPECT_TRUE(page.lines[0]->extraAttributes.isEmpty());
    ASSERT_EQ(page.lines[1]->extraAttributes.size(), 1);
    EXPECT_EQ(page.lines[1]->extraAttributes[0].second, (TextRange { 10, 0 }));
    ASSERT_EQ(page.lines[2]->extraAttributes.size(), 1);
    EXPECT_EQ(page.lines[2]->extraAttributes[0].second, (TextRange { 0, 12 }));

    page.removeExtraAttributes();
    for (const auto& line : page.lines)
        EXPECT_TRUE(line->extraAttributes.isEmpty());
}

TEST(PXReaderSegmentTest, RawValuesOutsideTheKindsGiveNothing)
{
    // Raw value 4 is the last line kind and 2 the last end kind; anything past them or negative
    // gives nullopt rather than a clamped kind.
    EXPECT_EQ(lineTypeFromRawValue(4), PXLineType::content);
    EXPECT_FALSE(lineTypeFromRawValue(5).has_value());
    EXPECT_FALSE(lineTypeFromRawValue(-1).has_value());
    EXPECT_EQ(lineEndTypeFromRawValue(2), PXLineEndType::paragraph);
    EXPECT_FALSE(lineEndTypeFromRawValue(3).has_value());
}

} // namespace moxsdk
