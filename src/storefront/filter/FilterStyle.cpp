/*
 * Paints filter pills in two ways: a label gets a style sheet, and a button gets its own colour
 * setters. Both use the same choice: theme-coloured text on a 10% theme tint when chosen, dark
 * text on grey otherwise.
 */
#include "ReaderMoxSDK/storefront/filter/FilterStyle.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QWidget>

namespace moxsdk {

namespace FilterStyle {

namespace {

QColor chosenBackground()
{
    QColor color = kColorTheme;
    // The theme colour at one tenth opacity, used as the chosen background.
    color.setAlphaF(0.1);
    return color;
}

} // namespace

QFont font(qreal pointSize, bool bold)
{
    QFont font = systemFont(pointSize);
    font.setBold(bold);
    return font;
}

void paintChoice(QWidget* label, bool chosen)
{
    const QColor background = chosen ? chosenBackground() : kColorF7;
    const QColor text = chosen ? kColorTheme : kColor4A;
    // Replaces the label's whole style sheet on each call. A radius of 16 on the 32-high pill
    // rounds both ends fully. The text colour goes in as its name string.
    label->setStyleSheet(QStringLiteral("background: rgba(%1, %2, %3, %4); color: %5; border-radius: %6px;")
                             .arg(background.red())
                             .arg(background.green())
                             .arg(background.blue())
                             .arg(background.alphaF())
                             .arg(text.name())
                             .arg(kPillRadius));
}

void paintChoice(Button* button, bool chosen)
{
    // Buttons take the same two colours through their own setters instead of a style sheet.
    button->setBackgroundColor(chosen ? chosenBackground() : kColorF7);
    button->setTitleColor(chosen ? kColorTheme : kColor4A);
}

} // namespace FilterStyle

} // namespace moxsdk
