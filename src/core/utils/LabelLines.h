#pragma once

#include <QString>
#include <QStringList>

namespace moxsdk {

class AttributedLabel;

// A label's text broken into lines at a width, measured always in the
// introduction style (system font 16, line spacing 8), not the label's own.
QStringList getLinesArrayOfLabelRows(const QString& text, qreal width);

// Shortens the label's text to its numberOfLines lines, the last ending in
// "..." and followed by "查看更多"; a text of 3 lines or fewer stays as it is
// and the label takes no taps.
void setReadMore(AttributedLabel* label, qreal width);

} // namespace moxsdk
