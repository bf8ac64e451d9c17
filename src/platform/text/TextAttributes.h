#pragma once

#include "ReaderMoxSDK/platform/text/ParagraphStyle.h"

#include <QColor>
#include <QFont>

#include <memory>
#include <optional>

namespace moxsdk {

// The attributes of a stretch of text. Unset entries leave what lies below.
struct TextAttributes {
    std::optional<QFont> font;
    std::shared_ptr<ParagraphStyle> paragraphStyle;
    std::optional<QColor> foregroundColor;

    // Sets every entry that `above` sets.
    void overlay(const TextAttributes& above);
};

} // namespace moxsdk
