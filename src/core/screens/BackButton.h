#pragma once

#include <QSize>

class QPushButton;

namespace moxsdk {

// The kit's back button: "btn_back" tinted dark grey, aligned left with a
// 4-point inset, at the given size. The caller owns it.
QPushButton* makeBackButton(QSize size);

} // namespace moxsdk
