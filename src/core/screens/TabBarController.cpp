/*
 * Builds the kit's three-tab controller. Each tab is a BaseNavController around a root created by
 * class name, and m_tabStacks holds each stack at its tab index. A selection asked for before the
 * tabs exist waits in m_wantedTab until they do, and a user tap cancels it. When a root is
 * destroyed, or a tab stack is removed, a fresh root is made for that index.
 */
#include "ReaderMoxSDK/core/screens/TabBarController.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"
#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/core/screens/PendingScreen.h"
#include "ReaderMoxSDK/core/utils/HexColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/DelayedTask.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace moxsdk {

namespace kit {

namespace {

struct Tab {
    const char* className;
    const char* title;
    const char* image;
    const char* selectedImage;
};

// Order is the tab index: the item's tag, the slot in m_tabStacks and what newTabRoot reads back.
const Tab kTabs[] = {
    { "BookShelfViewController", "书架", "tab_bar_icon_one_normal", "tab_bar_icon_one_selected" },
    { "BookCityViewController", "书城", "tab_bar_icon_two_normal", "tab_bar_icon_two_selected" },
    { "BookSortViewController", "分类", "tab_bar_icon_three_normal", "tab_bar_icon_three_selected" },
};

} // namespace

TabBarController::TabBarController(QObject* parent)
    : moxsdk::TabBarController(parent)
{
    setViewFont(kitFont());
}

void TabBarController::update(int selected)
{
    m_deferredSelection.cancel();
    // With tabs built, the index applies at once. Otherwise it is kept and retried after
    // kDeferredSelectionMs, and a later call cancels the earlier wait.
    if (!childViewControllers().isEmpty()) {
        m_wantedTab.reset();
        setSelectedIndex(selected);
        return;
    }
    m_wantedTab = selected;
    m_deferredSelection = DelayedTask::schedule(kDeferredSelectionMs, this, [this] { selectWantedTab(); });
}

void TabBarController::selectWantedTab()
{
    // Returns when there is nothing wanted, no tabs yet, or a deferred run still waiting (when
    // called from viewDidLoad). The exchange clears m_wantedTab, so it is applied once.
    if (!m_wantedTab || childViewControllers().isEmpty() || m_deferredSelection.isPending())
        return;
    setSelectedIndex(*std::exchange(m_wantedTab, std::nullopt));
}

void TabBarController::viewDidLoad()
{
    moxsdk::TabBarController::viewDidLoad();
    // Registered first so each kTabs class name can be created even when the host registered none.
    PendingScreen::registerStandIns();
    // Sized first because stackFor writes m_tabStacks[index] directly; a class that cannot be
    // created leaves its slot null.
    m_tabStacks.resize(qsizetype(std::size(kTabs)));
    int index = 0;
    for (const Tab& tab : kTabs) {
        auto* root = ClassRegistry::create<BaseViewController>(QLatin1String(tab.className));
        addChildVCWithImg(root, QString::fromUtf8(tab.title), QLatin1String(tab.image), QLatin1String(tab.selectedImage),
            index++);
    }
    // Like the platform's appearance proxy: every tab bar made from now on,
    // the host's included, takes the kit's theme colour.
    TabBar::setDefaultTintColor(kColorTheme);
    // The user's own choice of tab wins over one still waiting to be made.
    connect(tabBar(), &TabBar::tapped, this, [this] {
        m_deferredSelection.cancel();
        m_wantedTab.reset();
    });
    // Applies a selection asked for through update before the tabs existed.
    selectWantedTab();
}

void TabBarController::viewWillAppear(bool animated)
{
    moxsdk::TabBarController::viewWillAppear(animated);
    ReadAdConfig::update();
    navigationItem()->setBarHidden(true);
}

void TabBarController::addChildVCWithImg(BaseViewController* child, const QString& title, const QString& imageName,
    const QString& selectedImageName, int index)
{
    if (!child)
        return;
    dressTabRoot(child, title, imageName, selectedImageName, index);
    addChild(stackFor(child, index));
}

BaseNavController* TabBarController::stackFor(BaseViewController* root, int index)
{
    auto* navigation = new BaseNavController(root);
    keepTabRoot(navigation, root, index);
    m_tabStacks[index] = navigation;
    return navigation;
}

BaseViewController* TabBarController::newTabRoot(int index)
{
    const Tab& tab = kTabs[index];
    auto* root = ClassRegistry::create<BaseViewController>(QLatin1String(tab.className));
    if (root)
        dressTabRoot(root, QString::fromUtf8(tab.title), QLatin1String(tab.image), QLatin1String(tab.selectedImage), index);
    return root;
}

void TabBarController::didRemoveChild(ViewController* child)
{
    // Only a removed tab stack gets a new root; any other child, or a class that cannot be
    // created, takes the base removal.
    const auto index = int(m_tabStacks.indexOf(child));
    BaseViewController* root = index < 0 ? nullptr : newTabRoot(index);
    if (!root) {
        moxsdk::TabBarController::didRemoveChild(child);
        return;
    }
    // Its place among the children: a tab whose root could not be made is not there.
    const auto place = std::count_if(m_tabStacks.cbegin(), m_tabStacks.cbegin() + index,
        [](const QPointer<ViewController>& stack) { return !stack.isNull(); });
    replaceRemovedTab(child, stackFor(root, index), int(place));
}

void TabBarController::dressTabRoot(BaseViewController* root, const QString& title, const QString& imageName,
    const QString& selectedImageName, int index)
{
    root->setTitle(title);
    TabBarItem* item = root->tabBarItem();
    item->setTag(index);
    item->setImage(SDKImageLoader::image(imageName));
    item->setSelectedImage(SDKImageLoader::image(selectedImageName));
    item->setTitleColor(colorFromHexString(QStringLiteral("666666")));
    item->setSelectedTitleColor(kColorTheme);
}

void TabBarController::keepTabRoot(BaseNavController* navigation, BaseViewController* root, int index)
{
    // A tab whose root a host deleted would stay blank, with no way back,
    // until the kit is opened again. The tab's stack is the context: a tab
    // going with the tab bar takes its root along and asks for nothing.
    const QPointer<TabBarController> self(this);
    // The stack is the connection's context, so the lambda goes with the stack; the QPointer
    // covers this controller being gone.
    connect(root, &QObject::destroyed, navigation, [self, navigation, index] {
        if (self)
            self->renewTabRoot(navigation, index);
    });
}

void TabBarController::renewTabRoot(BaseNavController* navigation, int index)
{
    BaseViewController* fresh = newTabRoot(index);
    if (!fresh)
        return;
    // The fresh root replaces the stack without animation, and keepTabRoot watches it in turn, so
    // each later deletion renews the tab again.
    navigation->setViewControllers({ fresh }, false);
    keepTabRoot(navigation, fresh, index);
    refreshTabs();
}

} // namespace kit

} // namespace moxsdk
