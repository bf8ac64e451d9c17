/*
 * Checks the default values of PXReaderConfig and QHParagraphStyle, and that a style's attributes
 * point at its shared paragraph style object. It also checks that snapshot() makes an independent
 * copy and that PXReaderData turns absent parts into empty strings.
 */
#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"
#include "ReaderMoxSDK/pxreader/PXReaderData.h"

#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// One row of expected defaults for a title or body style, reached through a pointer to the
// PXReaderConfig member.
struct StyleDefaults {
    const char* name;
    const QHParagraphStyle PXReaderConfig::*style;
    qreal lineSpacing;
    qreal paragraphSpacing;
    int fontSize;
};

} // namespace

TEST(PXReaderConfigTest, DefaultsOfEveryField)
{
    // The text area is the kit's screen at the moment of creation.
    const ScreenMetrics kitScreen = ScreenMetrics::current();
    // PXReaderConfig takes its text size from ScreenMetrics::current() when it is constructed. A
    // phone-sized screen is therefore set only around that one construction, and the kit's screen
    // is restored before any check, so later tests are not affected.
    ScreenMetrics phone = kitScreen;
    phone.size = QSize(390, 844);
    ScreenMetrics::setCurrent(phone);
    const PXReaderConfig config;
    ScreenMetrics::setCurrent(kitScreen);
    EXPECT_EQ(config.textSize, QSizeF(390, 844));
    // A config built after the restore picks up the kit's screen again.
    EXPECT_EQ(PXReaderConfig().textSize, QSizeF(kitScreen.size));
    EXPECT_EQ(config.spaceBeforeFirstTitle, 50);
    EXPECT_EQ(config.spaceBetweenFirstTitleAndSecondTitle, 15);
    EXPECT_EQ(config.spaceBetweenSecondTitleAndMainBody, 30);
    EXPECT_FALSE(config.adjustsTopIndent);
    EXPECT_TRUE(config.adjustsLineHeightToFitView);
    // The selection colour defaults to fully transparent.
    EXPECT_EQ(config.paragraphSelectedColor.alpha(), 0);
    EXPECT_EQ(config.paragraphPrefix, QStringLiteral("\t"));

    const StyleDefaults table[] = {
        { "firstTitle", &PXReaderConfig::firstTitle, 10, 22, 22 },
        { "secondTitle", &PXReaderConfig::secondTitle, 10, 20, 20 },
        { "mainBody", &PXReaderConfig::mainBody, 10, 20, 15 },
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Applies the member pointer to reach the style under test.
        const QHParagraphStyle& style = config.*row.style;
        EXPECT_EQ(style.style->lineSpacing, row.lineSpacing);
        EXPECT_EQ(style.style->paragraphSpacing, row.paragraphSpacing);
        EXPECT_EQ(style.font.pixelSize(), row.fontSize);
        EXPECT_EQ(style.font.family(), QStringLiteral("Noto Sans CJK SC"));
        EXPECT_EQ(style.textColor, QColor(Qt::black));
        EXPECT_EQ(style.style->alignment, ParagraphStyle::Alignment::justified);
        EXPECT_EQ(style.style->baseWritingDirection, ParagraphStyle::WritingDirection::natural);
        EXPECT_EQ(style.style->firstLineHeadIndent, 0);
        EXPECT_EQ(style.style->minimumLineHeight, 0);
    }
    // Each style owns its own paragraph style object, so changing the spacing of one does not
    // change the others.
    EXPECT_NE(config.firstTitle.style, config.secondTitle.style);
    EXPECT_NE(config.secondTitle.style, config.mainBody.style);
}

// A standalone style has its own defaults, which differ from those PXReaderConfig gives its three
// styles.
TEST(PXReaderConfigTest, PlainStyleDefaults)
{
    const QHParagraphStyle style;
    EXPECT_EQ(style.style->lineSpacing, 5);
    EXPECT_EQ(style.style->paragraphSpacing, 10);
    EXPECT_EQ(style.font.pixelSize(), 16);
    EXPECT_EQ(style.style->lineBreakMode, ParagraphStyle::LineBreakMode::byWordWrapping);
}

TEST(PXReaderConfigTest, AttributesShareTheStyleObject)
{
    QHParagraphStyle style;
    style.textColor = Qt::red;
    const TextAttributes first = style.attributes();
    const TextAttributes second = style.attributes();
    // Each attributes() call hands out the style's own paragraph style pointer rather than a
    // separate object, while font and colour carry the style's values.
    EXPECT_EQ(first.paragraphStyle, style.style);
    EXPECT_EQ(second.paragraphStyle, style.style);
    EXPECT_EQ(*first.font, style.font);
    EXPECT_EQ(*second.foregroundColor, QColor(Qt::red));
}

TEST(PXReaderConfigTest, SnapshotIsUntouchedByLaterChanges)
{
    PXReaderConfig config;
    // The snapshot must keep the values from the moment it was taken. Its mainBody style pointer
    // differs from the live one, so editing the live style through that pointer cannot reach the
    // snapshot.
    const auto snapshot = config.snapshot();
    config.textSize = QSizeF(1, 2);
    config.mainBody.style->lineSpacing = 99;
    config.firstTitle.font.setPixelSize(40);
    config.paragraphPrefix.clear();

    EXPECT_NE(snapshot->textSize, QSizeF(1, 2));
    EXPECT_EQ(snapshot->mainBody.style->lineSpacing, 10);
    EXPECT_EQ(snapshot->firstTitle.font.pixelSize(), 22);
    EXPECT_EQ(snapshot->paragraphPrefix, QStringLiteral("\t"));
    EXPECT_NE(snapshot->mainBody.style, config.mainBody.style);
}

TEST(PXReaderConfigTest, ChapterDataTurnsMissingPartsIntoEmptyTexts)
{
    // Absent chapter parts become empty strings, so readers of PXReaderData never have to handle
    // nullopt.
    const PXReaderData none(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(none.firstTitle.isEmpty());
    EXPECT_TRUE(none.secondTitle.isEmpty());
    EXPECT_TRUE(none.mainBody.isEmpty());
    const PXReaderData some(QStringLiteral("a"), std::nullopt, QStringLiteral("b"));
    EXPECT_EQ(some.firstTitle, QStringLiteral("a"));
    EXPECT_EQ(some.mainBody, QStringLiteral("b"));
}

} // namespace moxsdk
