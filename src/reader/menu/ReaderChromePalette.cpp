/*
 * Maps each reader skin to the menu colours: background, icon and title colour, and line colour.
 * It also reads the active skin from the reader that owns a view, and picks the accent colour,
 * which is the kit's theme colour on the normal skin.
 */
#include "ReaderMoxSDK/reader/menu/ReaderChromePalette.h"

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"
#include "ReaderMoxSDK/reader/views/ReaderBaseView.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

namespace moxsdk {

ReaderChromePalette ReaderChromePalette::of(ReaderSkinType skinType)
{
    switch (skinType) {
    case ReaderSkinType::normal:
        // The normal skin leaves the switch and gets the white default palette below, as does any
        // value not listed.
        break;
    case ReaderSkinType::green:
        return { QColor(247, 255, 246), QColor(87, 121, 83), QColor(215, 215, 215) };
    case ReaderSkinType::blue:
        return { QColor(245, 250, 255), QColor(96, 123, 179), QColor(215, 215, 215) };
    case ReaderSkinType::pink:
        return { QColor(255, 249, 248), QColor(164, 70, 101), QColor(255, 225, 220) };
    case ReaderSkinType::yellow:
        return { QColor(255, 252, 246), QColor(193, 111, 48), QColor(243, 223, 176) };
    case ReaderSkinType::sBlue:
        return { QColor(91, 103, 130), QColor(167, 195, 236), QColor(128, 140, 167) };
    case ReaderSkinType::night:
        return { QColor(25, 24, 24), QColor(215, 215, 215), QColor(100, 100, 100) };
    }
    return { QColor(255, 255, 255), QColor(74, 74, 74), QColor(215, 215, 215) };
}

ReaderSkinType ReaderChromePalette::skinOf(const ReaderBaseView* view)
{
    // pageVC() is null for a view outside a reader, which yields the normal skin.
    BookReaderViewController* reader = view->pageVC();
    return reader ? reader->config()->skinType() : ReaderSkinType::normal;
}

QColor ReaderChromePalette::accent(ReaderSkinType skinType)
{
    return skinType == ReaderSkinType::normal ? kColorTheme : of(skinType).imageColor;
}

} // namespace moxsdk
