#include "ReaderMoxSDK/platform/text/QtTextBackend.h"

#include "ReaderMoxSDK/platform/text/QtTextLine.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QFontDatabase>

namespace moxsdk {

namespace {

// A paragraph's leading tab indents it by two glyphs or so; Qt's default
// tab stops (80) would push the text far into the line.
constexpr qreal tabInterval = 28;
constexpr qreal unboundedWidth = 1e6;

QTextLayout::FormatRange formatRange(const AttributedText::Run& run)
{
    QTextLayout::FormatRange range;
    range.start = int(run.range.location);
    range.length = int(run.range.length);
    if (run.attributes.font)
        range.format.setFont(*run.attributes.font, QTextCharFormat::FontPropertiesAll);
    if (run.attributes.foregroundColor)
        range.format.setForeground(*run.attributes.foregroundColor);
    return range;
}

} // namespace

QtTextBackend::QtTextBackend()
{
    QFontDatabase::families();
    kitFont();
}

std::shared_ptr<const QtLaidOutText> QtTextBackend::layOut(const AttributedText& text, Mode mode, qreal width)
{
    auto laidOut = std::make_shared<QtLaidOutText>();
    laidOut->source = text;
    QTextLayout& layout = laidOut->layout;

    // QTextLayout breaks at line separators, not at line feeds; both are one
    // code unit, so indexes stay those of the source.
    QString plain = text.text();
    plain.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(plain);

    // Text without a font of its own is set in the kit's face, not the
    // application's, which is the host's.
    const TextAttributes* first = text.attributesAt(0);
    layout.setFont(first && first->font ? *first->font : kitFont());
    if (text.runs().size() > 1) {
        QList<QTextLayout::FormatRange> formats;
        formats.reserve(text.runs().size());
        for (const auto& run : text.runs())
            formats.append(formatRange(run));
        layout.setFormats(formats);
    }

    QTextOption option;
    option.setTabStopDistance(tabInterval);
    option.setWrapMode(mode == Mode::singleLine ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (mode == Mode::justified) {
        option.setAlignment(Qt::AlignJustify);
        // Qt leaves the last line of a layout ragged unless forced.
        layout.setFlags(Qt::TextJustificationForced);
    }
    layout.setTextOption(option);
    // Keeps the shaped glyphs: lines ask for offsets after the layout ends.
    layout.setCacheEnabled(true);

    const qreal lineWidth = mode == Mode::singleLine ? unboundedWidth : qMax<qreal>(0, width);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        if (mode != Mode::wrapped)
            break;
    }
    layout.endLayout();
    return laidOut;
}

std::vector<std::unique_ptr<TextLine>> QtTextBackend::breakLines(const AttributedText& text, qreal width) const
{
    // No line runs across a line feed, so each paragraph is laid out on its
    // own: the same lines, in smaller layouts that mostly need no formats.
    std::vector<std::unique_ptr<TextLine>> lines;
    const QString& plain = text.text();
    qsizetype start = 0;
    while (start < plain.size()) {
        const qsizetype lineFeed = plain.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = lineFeed < 0 ? plain.size() : lineFeed + 1;
        auto laidOut = layOut(text.mid({ start, end - start }), Mode::wrapped, width);
        // Qt adds an empty line after a closing line separator; it holds
        // nothing and is left out.
        for (int i = 0; i < laidOut->layout.lineCount(); ++i) {
            if (laidOut->layout.lineAt(i).textLength() > 0)
                lines.push_back(std::make_unique<QtTextLine>(laidOut, i, start));
        }
        start = end;
    }
    return lines;
}

std::unique_ptr<TextLine> QtTextBackend::makeLine(const AttributedText& text) const
{
    if (text.length() == 0)
        return nullptr;
    return std::make_unique<QtTextLine>(layOut(text, Mode::singleLine, 0), 0, 0);
}

} // namespace moxsdk
