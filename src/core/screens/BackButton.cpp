/*
 * Builds the kit's flat back button, tinted dark grey, which takes no keyboard focus and has a
 * spoken name.
 */
#include "ReaderMoxSDK/core/screens/BackButton.h"

#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <QPushButton>

namespace moxsdk {

QPushButton* makeBackButton(QSize size)
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("kitBackButton"));
    button->setFixedSize(size);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(QStringLiteral("返回"));
    UiInteractions::shared().watch(button);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; padding: 0 0 0 4px; }"));
    // A missing image gives a null pixmap; the button then has no icon but still clicks.
    const QPixmap image = imageWithColor(SDKImageLoader::image(QStringLiteral("btn_back")), kColor4A);
    if (!image.isNull()) {
        button->setIcon(QIcon(image));
        // The device-independent size keeps a high-density pixmap at its point size: 80 pixels at
        // ratio 2 show at 40 points.
        button->setIconSize(image.deviceIndependentSize().toSize());
    }
    return button;
}

} // namespace moxsdk
