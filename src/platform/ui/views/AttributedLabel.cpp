/*
 * Lays out and paints an attributed string with TextLines at the widget's width, showing at most
 * numberOfLines lines. The size hints lay the text out again, at the asked width or, for sizeHint,
 * at the largest widget width. When truncating, the last shown line is replaced by truncatedTail.
 * truncatedTail rebuilds the rest of the text from that line's start as runs cut to fit, then adds
 * an ellipsis in the font and colour at the cut.
 */
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

#include "ReaderMoxSDK/platform/ui/views/TextLines.h"

#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace moxsdk {

namespace {
const QString kEllipsis = QStringLiteral("…");
}

AttributedLabel::AttributedLabel(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void AttributedLabel::setText(const QString& text)
{
    setAttributedText(AttributedString(text, font(), m_textColor));
}

void AttributedLabel::setAttributedText(const AttributedString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

void AttributedLabel::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void AttributedLabel::setNumberOfLines(int lines)
{
    if (m_numberOfLines == lines)
        return;
    // Negative counts are stored as 0, which shows every line.
    m_numberOfLines = std::max(0, lines);
    updateGeometry();
    update();
}

void AttributedLabel::setLineBreakMode(LineBreakMode mode)
{
    if (m_lineBreakMode == mode)
        return;
    m_lineBreakMode = mode;
    update();
}

int AttributedLabel::shownLineCount(int available) const
{
    // 0 means no limit: with numberOfLines 2 and 5 laid-out lines, 2 are shown; with 0, all 5 are.
    return m_numberOfLines > 0 ? std::min(m_numberOfLines, available) : available;
}

bool AttributedLabel::isTruncated() const
{
    const TextLines lines(m_text, width());
    return shownLineCount(int(lines.lines().size())) < lines.lines().size();
}

int AttributedLabel::heightForWidth(int width) const
{
    const TextLines lines(m_text, width);
    return int(std::ceil(lines.height(shownLineCount(int(lines.lines().size())))));
}

QSize AttributedLabel::sizeHint() const
{
    // Laid out at the largest widget width, so the hint's width is that of the widest laid-out
    // line.
    const TextLines lines(m_text, QWIDGETSIZE_MAX);
    qreal widest = 0;
    for (const TextLines::Line& line : lines.lines())
        widest = std::max(widest, line.naturalWidth);
    return { int(std::ceil(widest)), int(std::ceil(lines.height(shownLineCount(int(lines.lines().size()))))) };
}

AttributedString AttributedLabel::truncatedTail(int start, qreal width) const
{
    const QString rest = m_text.text().mid(start);
    const QFontMetricsF ellipsis(m_text.fontAt(start));
    // Lay the rest out on one endless line and cut where "…" still fits.
    QTextLayout layout(rest, m_text.fontAt(start));
    layout.setFormats(m_text.formats(start, int(rest.size())));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(rest.size()));
    layout.endLayout();
    // Starts at the character under the point where the ellipsis would still fit, then steps back
    // while the cut's x still passes that point.
    int cut = line.xToCursor(std::max<qreal>(0, width - ellipsis.horizontalAdvance(kEllipsis)), QTextLine::CursorOnCharacter);
    while (cut > 0 && line.cursorToX(cut) > width - ellipsis.horizontalAdvance(kEllipsis))
        --cut;
    // Never end on half of a surrogate pair or on a hard break.
    if (cut > 0 && rest[cut - 1].isHighSurrogate())
        --cut;
    // A line break inside the kept part ends the tail there.
    const int hardBreak = int(rest.left(cut).indexOf(QRegularExpression(QStringLiteral("[\\r\\n]"))));
    if (hardBreak >= 0)
        cut = hardBreak;

    AttributedString tail;
    // Each run is sliced from rest by its start and length, and its font and colour are copied
    // into the tail.
    for (const QTextLayout::FormatRange& run : m_text.formats(start, cut))
        tail.append(rest.mid(run.start, run.length), run.format.font(), run.format.foreground().color());
    // Clamped to 0, so a cut of 0 at start 0 still gives a valid index for the ellipsis font.
    const int last = std::max(0, start + cut - 1);
    const auto lastRun = m_text.formats(last, 1);
    tail.append(kEllipsis, m_text.fontAt(last), lastRun.isEmpty() ? m_textColor : lastRun.first().format.foreground().color());
    tail.setLetterSpacing(m_text.letterSpacing());
    return tail;
}

QStringList AttributedLabel::visibleLines() const
{
    const TextLines lines(m_text, width());
    QStringList texts = lines.texts();
    const int shown = shownLineCount(int(texts.size()));
    if (shown >= texts.size())
        return texts;
    texts = texts.mid(0, shown);
    if (m_lineBreakMode == LineBreakMode::TruncatingTail && shown > 0)
        texts.last() = truncatedTail(lines.lines()[shown - 1].start, width()).text();
    return texts;
}

void AttributedLabel::paintEvent(QPaintEvent*)
{
    TextLines lines(m_text, width());
    const int shown = shownLineCount(int(lines.lines().size()));
    if (shown == 0)
        return;
    const bool truncated = shown < lines.lines().size() && m_lineBreakMode == LineBreakMode::TruncatingTail;
    // Clamped at 0, so text taller than the widget starts at the top rather than above it.
    const qreal top = std::max<qreal>(0, (height() - lines.height(shown)) / 2);
    QPainter painter(this);
    painter.setPen(m_textColor);
    // When truncated, the last shown line comes from its own tail layout, so only the lines before
    // it are drawn from the full layout.
    const int plain = truncated ? shown - 1 : shown;
    for (int i = 0; i < plain; ++i)
        lines.layout().lineAt(i).draw(&painter, QPointF(0, top));
    if (!truncated)
        return;
    const TextLines::Line& last = lines.lines()[shown - 1];
    // Laid out at the largest width so the tail stays on one line; it is drawn at the replaced
    // line's y.
    TextLines tail(truncatedTail(last.start, width()), QWIDGETSIZE_MAX);
    tail.layout().draw(&painter, QPointF(0, top + last.y));
}

} // namespace moxsdk
