/*
 * Puts the tab roots' back button on the left and the search button on the right of a screen's
 * navigation item, and opens the search route. Both buttons go through makeItem, which ties the
 * click to the action and wraps the button in a bar item.
 */
#include "ReaderMoxSDK/core/screens/BarItems.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BackButton.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/UiInteractions.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QPushButton>

namespace moxsdk {

namespace {

BarButtonItem* makeItem(ViewController* screen, QPushButton* button, std::function<void()> action)
{
    // The screen is the connection's context, so clicks stop reaching the action once the screen
    // is destroyed; an empty action does nothing.
    QObject::connect(button, &QPushButton::clicked, screen, [action = std::move(action)] {
        if (action)
            action();
    });
    return new BarButtonItem(button);
}

} // namespace

void createLeftBarItem(ViewController* screen, std::function<void()> action)
{
    // Without a screen, no button is made.
    if (!screen)
        return;
    screen->navigationItem()->setLeftBarButtonItem(makeItem(screen, makeBackButton(QSize(40, 40)), std::move(action)));
}

void createRightBarItem(ViewController* screen, std::function<void()> action)
{
    if (!screen)
        return;
    auto* button = new QPushButton;
    button->setFixedSize(40, 40);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(QStringLiteral("搜索"));
    UiInteractions::shared().watch(button);
    // Unlike the back button, this icon is used untinted.
    const QPixmap image = SDKImageLoader::image(QStringLiteral("mox_sdk_shelf_search"));
    if (!image.isNull()) {
        button->setIcon(QIcon(image));
        button->setIconSize(image.deviceIndependentSize().toSize());
    }
    screen->navigationItem()->setRightBarButtonItem(makeItem(screen, button, std::move(action)));
}

void toSearch()
{
    // Opened with the route's default modal choice and parameters.
    QHRoute::open(QStringLiteral("moxpath://search"));
}

} // namespace moxsdk
