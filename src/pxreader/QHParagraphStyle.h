#pragma once

#include "ReaderMoxSDK/platform/text/ParagraphStyle.h"
#include "ReaderMoxSDK/platform/text/TextAttributes.h"

#include <QColor>
#include <QFont>

#include <memory>

namespace moxsdk {

// One text style of the engine: paragraph style, font and colour.
class QHParagraphStyle {
public:
    QHParagraphStyle();

    // Shared with the lines laid out in this style; the reader changes its
    // spacings in place.
    std::shared_ptr<ParagraphStyle> style;
    QFont font;
    QColor textColor = Qt::black;

    // Font, paragraph style (this very object) and colour.
    TextAttributes attributes() const;
    // A copy with a paragraph style object of its own.
    QHParagraphStyle detached() const;
};

} // namespace moxsdk
