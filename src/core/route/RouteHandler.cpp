/*
 * Serves as the default route handler: it reuses or builds the kit's tab bar inside a full-screen
 * navigation stack, may switch the tab from a "tabIndex" parameter, pushes or presents the routed
 * screen, and finally brings the stack on screen from the host's presenting controller. Screens
 * that cannot be placed are deleted here.
 */
#include "ReaderMoxSDK/core/route/RouteHandler.h"

#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

namespace moxsdk {

namespace RouteHandler {

namespace {

// The tab bar is kept on the shared host, so every route reuses one stack until that tab bar is
// destroyed.
kit::TabBarController* liveTabBar()
{
    KitHost& host = KitHost::shared();
    if (host.tabBarController)
        return host.tabBarController;
    auto* tabBar = new kit::TabBarController;
    auto* navigation = new BaseNavController(tabBar);
    navigation->setModalPresentationStyle(ViewController::PresentationStyle::FullScreen);
    // A host that deletes the kit's tab bar leaves the stack nothing to show:
    // it goes, as the tab roots' back button takes it, and the next route
    // builds a fresh one.
    QObject::connect(tabBar, &QObject::destroyed, navigation, [navigation] {
        if (navigation->presentingViewController())
            navigation->dismiss(false);
        else
            navigation->deleteLater();
    });
    host.tabBarController = tabBar;
    return tabBar;
}

void place(BaseViewController* screen, kit::TabBarController* tabBar, bool modal)
{
    NavigationController* navigation = tabBar->navigationController();
    if (!modal) {
        if (!navigation) {
            delete screen;
            return;
        }
        QList<ViewController*> stack = navigation->viewControllers();
        stack.append(screen);
        navigation->setViewControllers(stack, true);
        return;
    }
    // A modal screen is presented only on a stack already on screen; on a fresh stack place runs
    // before presentStack, so the screen is deleted.
    if (navigation && navigation->presentingViewController()) {
        tabBar->present(screen, true);
        if (screen->presentingViewController())
            return;
    }
    delete screen;
}

void presentStack(kit::TabBarController* tabBar)
{
    NavigationController* navigation = tabBar->navigationController();
    if (!navigation || navigation->presentingViewController())
        return;
    if (ViewController* presenter = KitHost::shared().presentingViewController)
        presenter->present(navigation, true);
    // Nothing holds a stack that did not come on screen: the next route
    // builds a fresh one.
    if (!navigation->presentingViewController())
        delete navigation;
}

} // namespace

// Reads the leading ASCII digits: "3abc" gives 3, while "abc" or a value too large for int gives
// 0.
int leadingInteger(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    bool ok = false;
    const int value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

void handle(BaseViewController* screen, const QString& url, std::optional<bool> modal, const QVariantMap& params)
{
    kit::TabBarController* tabBar = liveTabBar();
    const QVariant tabIndex = params.value(QStringLiteral("tabIndex"));
    // Only a text value switches the tab; values from an address are always text.
    if (tabIndex.typeId() == QMetaType::QString)
        tabBar->update(leadingInteger(tabIndex.toString()));
    // When no screen came, the address is logged and the stack is still shown.
    if (screen)
        place(screen, tabBar, modal.value_or(false));
    else
        MOX_PRINT(QStringLiteral("解析失败:") + url);
    presentStack(tabBar);
}

} // namespace RouteHandler

} // namespace moxsdk
