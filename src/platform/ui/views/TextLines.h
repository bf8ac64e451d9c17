#pragma once

#include "ReaderMoxSDK/platform/ui/views/AttributedString.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace moxsdk {

// An attributed text broken into lines at a width, as a label lays it out:
// word wrapping (a word longer than the line breaks anywhere), hard breaks
// kept in the line they end, the paragraph's line spacing between lines.
class TextLines {
public:
    struct Line {
        int start = 0;
        int length = 0; // UTF-16 code units
        qreal y = 0;
        qreal height = 0;
        qreal naturalWidth = 0;
    };

    TextLines(const AttributedString& text, qreal width);
    ~TextLines();

    const QList<Line>& lines() const { return m_lines; }
    // The part of the text on each line.
    QStringList texts() const;
    // Height of the first `count` lines (all when count is 0 or more than there are).
    qreal height(int count = 0) const;
    QTextLayout& layout() { return *m_layout; }

private:
    QString m_text;
    std::unique_ptr<QTextLayout> m_layout;
    QList<Line> m_lines;
};

} // namespace moxsdk
