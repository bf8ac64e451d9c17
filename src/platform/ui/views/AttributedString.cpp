/*
 * Builds styled text as one string plus a list of format runs, each covering a slice of that
 * string. Each append adds its runs at the current end of the text, so runs stay in text order,
 * never overlap and are never empty. The formats calls cut those runs to a window, rebase them to
 * start at 0 and apply the letter spacing. fontAt finds the run under a position, and
 * highlightedOccurrences builds a string by splitting on a keyword.
 */
#include "ReaderMoxSDK/platform/ui/views/AttributedString.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QStringList>

#include <algorithm>

namespace moxsdk {

AttributedString::AttributedString(const QString& text, const QFont& font, const QColor& color)
{
    append(text, font, color);
}

void AttributedString::append(const QString& text, const QFont& font, const QColor& color)
{
    // Skipping empty text keeps zero-length runs out of the list.
    if (text.isEmpty())
        return;
    QTextLayout::FormatRange run;
    // Starting at the current length makes the new run follow the last one exactly.
    run.start = int(m_text.size());
    run.length = int(text.size());
    run.format.setFont(font);
    run.format.setForeground(color);
    m_runs.append(run);
    m_text += text;
}

void AttributedString::append(const AttributedString& other)
{
    for (QTextLayout::FormatRange run : other.m_runs) {
        // The shift must use the length before the text is joined below; for example, if this text
        // is "ab", a run of the other string at 0 moves to 2.
        run.start += int(m_text.size());
        m_runs.append(run);
    }
    m_text += other.m_text;
}

QList<QTextLayout::FormatRange> AttributedString::formats() const
{
    return formats(0, int(m_text.size()));
}

QList<QTextLayout::FormatRange> AttributedString::formats(int start, int length) const
{
    QList<QTextLayout::FormatRange> result;
    for (QTextLayout::FormatRange run : m_runs) {
        // Clipping example: a run covering 5..15 and a window of 8..12 give from 8 and to 12, so
        // the result is start 0, length 4. A run wholly outside the window gives from >= to and is
        // dropped.
        const int from = std::max(run.start, start);
        const int to = std::min(run.start + run.length, start + length);
        if (from >= to)
            continue;
        run.start = from - start;
        run.length = to - from;
        // Only the returned copies get the spacing; stored runs keep their fonts. A spacing of 0
        // leaves each font untouched.
        if (m_letterSpacing != 0) {
            QFont font = run.format.font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
            run.format.setFont(font);
        }
        result.append(run);
    }
    return result;
}

QFont AttributedString::fontAt(int position) const
{
    for (const QTextLayout::FormatRange& run : m_runs) {
        if (position >= run.start && position < run.start + run.length)
            return run.format.font();
    }
    // A position in no run, such as past the end, gets the last run's font, or kitFont when there
    // are no runs.
    return m_runs.isEmpty() ? kitFont() : m_runs.last().format.font();
}

AttributedString highlightedOccurrences(
    const QString& text, const QString& keyword, const QFont& font, const QColor& color, const QColor& highlight)
{
    if (keyword.isEmpty())
        return AttributedString(text, font, color);
    // Keeping empty parts makes each boundary between pieces one match. "abXab" split on "ab"
    // gives "", "X", "", which rebuilds as highlighted "ab", then "X", then highlighted "ab". The
    // empty pieces add nothing because append skips them.
    const QStringList pieces = text.split(keyword, Qt::KeepEmptyParts, Qt::CaseSensitive);
    AttributedString result;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            result.append(keyword, font, highlight);
        result.append(pieces.at(i), font, color);
    }
    return result;
}

} // namespace moxsdk
