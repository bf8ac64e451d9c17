#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace moxsdk {

class Button;

// The look the filter panel's buttons and chips share: grey pills, the
// chosen one tinted with the theme colour.
namespace FilterStyle {

inline constexpr int kPillHeight = 32;
inline constexpr int kPillRadius = 16;

QFont font(qreal pointSize, bool bold = false);
// Background and text colour of a pill label.
void paintChoice(QWidget* label, bool chosen);
void paintChoice(Button* button, bool chosen);

} // namespace FilterStyle

} // namespace moxsdk
