#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

namespace moxsdk {

// Text in runs of font and colour, with one paragraph style over all of it:
// extra space between lines and between letters.
class AttributedString {
public:
    AttributedString() = default;
    AttributedString(const QString& text, const QFont& font, const QColor& color);

    void append(const QString& text, const QFont& font, const QColor& color);
    void append(const AttributedString& other);

    QString text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    // Runs as text-layout formats (letter spacing applied).
    QList<QTextLayout::FormatRange> formats() const;
    // The formats of a part of the text, moved to start at 0.
    QList<QTextLayout::FormatRange> formats(int start, int length) const;
    QFont fontAt(int position) const;

    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing) { m_lineSpacing = spacing; }
    qreal letterSpacing() const { return m_letterSpacing; }
    void setLetterSpacing(qreal spacing) { m_letterSpacing = spacing; }

private:
    QString m_text;
    QList<QTextLayout::FormatRange> m_runs;
    qreal m_lineSpacing = 0;
    qreal m_letterSpacing = 0;
};

// `text` in `color` with every occurrence of `keyword` (a literal,
// case-sensitive match, taken left to right without overlaps) in
// `highlight`. An empty keyword highlights nothing.
AttributedString highlightedOccurrences(
    const QString& text, const QString& keyword, const QFont& font, const QColor& color, const QColor& highlight);

} // namespace moxsdk
