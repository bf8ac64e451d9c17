#pragma once

#include "ReaderMoxSDK/reader/settings/ReaderSkinType.h"

#include <QColor>

namespace moxsdk {

class ReaderBaseView;

// The colours of the reader's menus for a theme: their background, the
// colour of icons, titles and accents, and of lines.
struct ReaderChromePalette {
    QColor background;
    QColor imageColor;
    QColor lineColor;

    static ReaderChromePalette of(ReaderSkinType skinType);
    // The theme of the reader owning `view`; `normal` outside a reader.
    static ReaderSkinType skinOf(const ReaderBaseView* view);
    // The accent of selected controls: the kit's theme colour on the normal
    // theme, else the palette's image colour.
    static QColor accent(ReaderSkinType skinType);
};

} // namespace moxsdk
