/*
 * Lays out an attributed string into lines at a given width with QTextLayout and records each
 * line's start, length, top, height and natural width. Line breaks are rewritten for the layout
 * without changing any offset. Line.start and length therefore index the original string kept in
 * m_text, which texts() slices.
 */
#include "ReaderMoxSDK/platform/ui/views/TextLines.h"

#include <QTextOption>

namespace moxsdk {

namespace {

// QTextLayout breaks lines at U+2028 only. Replacing keeps every offset, so
// the lines map back onto the original text.
QString forLayout(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR just before an LF becomes U+FEFF, so the pair breaks only once, at the LF. A lone
        // CR breaks like an LF.
        if (text[i] == u'\n')
            text[i] = QChar::LineSeparator;
        else if (text[i] == u'\r')
            text[i] = (i + 1 < text.size() && text[i + 1] == u'\n') ? QChar(0xFEFF) : QChar(QChar::LineSeparator);
    }
    return text;
}

} // namespace

TextLines::TextLines(const AttributedString& text, qreal width)
    : m_text(text.text())
    , m_layout(std::make_unique<QTextLayout>(forLayout(text.text()), text.fontAt(0)))
{
    // Empty text has no lines (a layout would make one empty line).
    if (m_text.isEmpty())
        return;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setFormats(text.formats());
    m_layout->beginLayout();
    qreal y = 0;
    while (true) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        // A negative width is treated as 0.
        line.setLineWidth(std::max<qreal>(0, width));
        line.setPosition(QPointF(0, y));
        m_lines.append({ line.textStart(), line.textLength(), y, line.height(), line.naturalTextWidth() });
        // Spacing follows every line, but height() stops at the last counted line's bottom, so
        // trailing spacing is never included.
        y += line.height() + text.lineSpacing();
    }
    m_layout->endLayout();
}

TextLines::~TextLines() = default;

QStringList TextLines::texts() const
{
    QStringList texts;
    for (const Line& line : m_lines)
        texts.append(m_text.mid(line.start, line.length));
    return texts;
}

qreal TextLines::height(int count) const
{
    if (m_lines.isEmpty())
        return 0;
    const int shown = (count <= 0 || count > m_lines.size()) ? int(m_lines.size()) : count;
    const Line& last = m_lines[shown - 1];
    return last.y + last.height;
}

} // namespace moxsdk
