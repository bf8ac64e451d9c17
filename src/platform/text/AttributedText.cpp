/*
 * Keeps the text and an ordered list of runs whose ranges tile it. append adds runs at the end,
 * addAttributes splits runs at the range edges before overlaying, and attributesAt binary-searches
 * the runs by their ends.
 */
#include "ReaderMoxSDK/platform/text/AttributedText.h"

#include <algorithm>

namespace moxsdk {

AttributedText::AttributedText(const QString& text, const TextAttributes& attributes)
{
    append(text, attributes);
}

void AttributedText::append(const QString& text, const TextAttributes& attributes)
{
    // Skipping empty text keeps every run non-empty.
    if (text.isEmpty())
        return;
    m_runs.append({ { m_text.size(), text.size() }, attributes });
    m_text += text;
}

void AttributedText::splitAt(qsizetype position)
{
    for (qsizetype i = 0; i < m_runs.size(); ++i) {
        Run& run = m_runs[i];
        // A position that is already a boundary, or lies outside this run, needs no split. A run
        // {2,5} split at 4 becomes {2,2} and {4,3}.
        if (position <= run.range.location || position >= run.range.end())
            continue;
        Run tail { { position, run.range.end() - position }, run.attributes };
        run.range.length = position - run.range.location;
        m_runs.insert(i + 1, tail);
        return;
    }
}

void AttributedText::addAttributes(const TextAttributes& attributes, TextRange range)
{
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, m_text.size());
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, m_text.size());
    if (start == end)
        return;
    splitAt(start);
    splitAt(end);
    for (Run& run : m_runs) {
        if (run.range.location >= start && run.range.end() <= end)
            run.attributes.overlay(attributes);
    }
}

const TextAttributes* AttributedText::attributesAt(qsizetype position) const
{
    if (m_runs.isEmpty())
        return nullptr;
    // Finds the first run ending after the position: with runs [0,3) and [3,5), position 3 gives
    // the second run, and 5 finds none and takes the last.
    auto it = std::upper_bound(m_runs.cbegin(), m_runs.cend(), position,
        [](qsizetype pos, const Run& run) { return pos < run.range.end(); });
    return it == m_runs.cend() ? &m_runs.last().attributes : &it->attributes;
}

AttributedText AttributedText::mid(TextRange range) const
{
    AttributedText part;
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, m_text.size());
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, m_text.size());
    for (const Run& run : m_runs) {
        const qsizetype from = std::max(start, run.range.location);
        const qsizetype to = std::min(end, run.range.end());
        if (from < to)
            part.append(m_text.mid(from, to - from), run.attributes);
    }
    return part;
}

} // namespace moxsdk
