#pragma once

#include "ReaderMoxSDK/platform/text/TextAttributes.h"
#include "ReaderMoxSDK/platform/text/TextRange.h"

#include <QList>
#include <QString>

namespace moxsdk {

// A text with attributes over consecutive runs that cover it without gaps.
class AttributedText {
public:
    struct Run {
        TextRange range;
        TextAttributes attributes;
    };

    AttributedText() = default;
    AttributedText(const QString& text, const TextAttributes& attributes);

    const QString& text() const { return m_text; }
    qsizetype length() const { return m_text.size(); }
    const QList<Run>& runs() const { return m_runs; }

    void append(const QString& text, const TextAttributes& attributes);
    // Lays `attributes` over the range, clipped to the text.
    void addAttributes(const TextAttributes& attributes, TextRange range);
    // The attributes in force at a position (the last run's past the end).
    const TextAttributes* attributesAt(qsizetype position) const;
    AttributedText mid(TextRange range) const;

private:
    // Splits the run that holds `position` so that a run starts there.
    void splitAt(qsizetype position);

    QString m_text;
    QList<Run> m_runs;
};

} // namespace moxsdk
