#pragma once

#include <QString>

namespace moxsdk {

// Normalises chapter text from the content service for pagination: "<br>"
// breaks lines, every kept paragraph is trimmed, indented by two ideographic
// spaces and its inner runs of spaces, ideographic spaces and "|" collapse to
// one space; blank lines vanish; paragraphs are separated by one line break.
QString repairChapterContent(const QString& text);

// The characters (user-perceived, not UTF-16 units) in [lower, upper), both
// ends clamped into 0 ... the character count.
QString subscript(const QString& text, qsizetype lower, qsizetype upper);

} // namespace moxsdk
