/*
 * Runs PXReaderParser with the standard text layout backend and real fonts on a Chinese chapter
 * from the test data. The tests check line breaking around punctuation, justified line widths, and
 * that painting a page stays inside its text lines. They also check that empty or tiny text areas
 * still finish with every character placed. readerConfig and parseWithFonts fix the text area, an
 * 18-pixel body font and the same title line.
 */
#include "ParserHarness.h"

#include "ReaderMoxSDK/pxreader/PXReaderSegmentPainter.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

QString chapterText()
{
    // Reads the chapter from the test data directory. A failed open is a non-fatal failure and
    // leaves the text empty.
    QFile file(QStringLiteral(MOXSDK_PXREADER_TEST_DATA "/chapter.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

PXReaderSegmentList parseWithFonts(const QString& body, const std::shared_ptr<PXReaderConfig>& config)
{
    // Every parse uses this same title line, which the content checks put in front of the body.
    auto parser = PXReaderParser::create(PXReaderData(QStringLiteral("第一章 雨夜来客\n"), {}, body), config);
    return runParse(*parser).pages;
}

std::shared_ptr<PXReaderConfig> readerConfig(qreal width, qreal height)
{
    // Default configuration except for the text area and an 18-pixel system font for the body.
    auto config = std::make_shared<PXReaderConfig>();
    config->textSize = QSizeF(width, height);
    config->mainBody.font = systemFont(18);
    return config;
}

} // namespace

class PXReaderQtLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TextLayoutBackend::standard(); }
};

TEST_F(PXReaderQtLayoutTest, ChineseLinesNeitherStartNorEndWithForbiddenMarks)
{
    // Closing marks may not start a line and opening marks may not end one. The different widths
    // move the break points, so different marks end up at line edges.
    const QString noStart = QStringLiteral("，。、；：！？”’）》」』】〉〕］｝");
    const QString noEnd = QStringLiteral("“‘（《「『【〈〔［｛");
    const QString text = chapterText();
    for (const qreal width : { 300.0, 317.0, 331.0, 355.0, 375.0 }) {
        SCOPED_TRACE(width);
        const auto config = readerConfig(width, 600);
        const auto pages = parseWithFonts(text, config);
        int checked = 0;
        QString shown;
        for (const auto& line : allLines(pages)) {
            if (!line->text)
                continue;
            shown += *line->text;
            EXPECT_FALSE(line->text->isEmpty());
            QString content = *line->text;
            // The paragraph's trailing newline is not a visible mark, so it is dropped before the
            // last character is checked.
            if (content.endsWith(u'\n'))
                content.chop(1);
            if (line->lineType != PXLineType::content || content.isEmpty())
                continue;
            ++checked;
            EXPECT_FALSE(noStart.contains(content.front())) << qPrintable(content);
            EXPECT_FALSE(noEnd.contains(content.back())) << qPrintable(content);
            // Allows half a point of rounding over the text width.
            EXPECT_LE(line->lineGlyphPathWidth, width + 0.5) << qPrintable(content);
        }
        EXPECT_GT(checked, 60);
        // The line texts joined together must give back the title and chapter exactly, so breaking
        // neither drops nor repeats characters.
        EXPECT_EQ(shown, QStringLiteral("第一章 雨夜来客\n") + text);
    }
}

TEST_F(PXReaderQtLayoutTest, LinesInsideParagraphsAreJustifiedToThePageWidth)
{
    const auto config = readerConfig(331, 600);
    const auto pages = parseWithFonts(chapterText(), config);
    ASSERT_FALSE(pages.isEmpty());
    const auto& backend = *TextLayoutBackend::standard();
    int justified = 0;
    for (const auto& line : pages[0]->lines) {
        const auto drawing = line->attributedString(config.get(), true, backend);
        if (!drawing.line)
            continue;
        const qreal end = drawing.line->offsetForIndex(line->text->size());
        // Lines that end mid-paragraph must reach the full 331 width after justification.
        // Paragraph-final lines keep their natural glyph width.
        if (line->endType == PXLineEndType::line) {
            ++justified;
            EXPECT_NEAR(end, 331, 0.5) << qPrintable(*line->text);
        } else {
            EXPECT_NEAR(end, line->lineGlyphPathWidth, 0.5) << qPrintable(*line->text);
        }
    }
    EXPECT_GT(justified, 5);
}

TEST_F(PXReaderQtLayoutTest, DrawnPagePaintsInsideItsLinesOnly)
{
    const auto config = readerConfig(331, 600);
    const auto pages = parseWithFonts(chapterText(), config);
    ASSERT_GT(pages.size(), 1);
    const PXReaderSegment& page = *pages[1];

    constexpr qreal scale = 2;
    constexpr qreal margin = 20;
    // The image adds a 20-point transparent border on every side, at twice the scale, so any paint
    // outside the page frame shows up as border pixels.
    QImage image(((page.size + QSizeF(2 * margin, 2 * margin)) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(margin, margin);
        PXReaderSegmentPainter::draw(page, *config, painter, *TextLayoutBackend::standard());
    }

    const QRectF textFrame(margin * scale, margin * scale, page.size.width() * scale, page.size.height() * scale);
    int painted = 0;
    int strays = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            ++painted;
            // Pixel row y maps back to page coordinates by undoing the scale and then the margin,
            // e.g. row 100 is point 100 / 2 - 20 = 30.
            const qreal pointY = y / scale - margin;
            const bool onALine = std::any_of(page.lines.cbegin(), page.lines.cend(), [&](const PXLinePtr& line) {
                // A pixel counts as on a line when it lies within one point above or below the
                // frame of a line that has text.
                return line->text && pointY >= line->frame.top() - 1 && pointY <= line->frame.bottom() + 1;
            });
            if (!textFrame.contains(QPointF(x + 0.5, y + 0.5)) || !onALine)
                ++strays;
        }
    }
    // Enough paint shows that text was drawn, and none of it may fall outside the frame or between
    // lines.
    EXPECT_GT(painted, 1000);
    EXPECT_EQ(strays, 0);
    EXPECT_FALSE(PXReaderSegmentPainter::image(page, *config, scale, *TextLayoutBackend::standard()).isNull());
}

TEST_F(PXReaderQtLayoutTest, EmptyTextAreaStillEnds)
{
    const QString body = chapterText().left(120);
    // Zero, negative and 3-point-high areas must still finish and place every character of the
    // title and body.
    for (const QSizeF size : { QSizeF(0, 0), QSizeF(-10, 2), QSizeF(331, 3) }) {
        SCOPED_TRACE(size.width());
        const auto config = readerConfig(size.width(), size.height());
        const auto pages = parseWithFonts(body, config);
        QString shown;
        for (const auto& page : pages)
            shown += page->contentText();
        EXPECT_EQ(shown, QStringLiteral("第一章 雨夜来客\n") + body);
    }
}

} // namespace moxsdk
