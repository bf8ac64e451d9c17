/*
 * Tests the kit's screen base classes and screen helpers on a host screen that UiTestFixture
 * shows. One table-driven test presents different stacks of BaseViewController, BaseNavController
 * and TabBarController. It checks whether disMiss or backAction dismisses the whole presentation,
 * pops one screen or does nothing. The other tests check the back button on pushed screens, the
 * phone screen constants, tinting an image, finding a widget's screen and building a view from a
 * registered name.
 */
#include "UiTestFixture.h"

#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

#include <QLabel>
#include <QPainter>

namespace moxsdk {

namespace {

class BaseScreenTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        // Every fixture test presents on this host, and each case of the table dismisses what it
        // left so the next case starts clean.
        host = showHostScreen();
    }

    ViewController* host = nullptr;
};

TEST_F(BaseScreenTest, GoBackDismissesFromARootAndPopsOtherwise)
{
    enum class Outcome { Dismissed, PoppedOne, Nothing };
    // viaBackAction picks backAction instead of disMiss; expected says what the host should show
    // afterwards.
    struct Case {
        const char* name;
        // Builds the presented stack; returns the screen whose handler runs.
        std::function<BaseViewController*(ViewController*& presented)> build;
        bool viaBackAction;
        Outcome expected;
    };
    const QList<Case> cases = {
        { "presented alone", [](ViewController*& presented) {
             auto* screen = new BaseViewController;
             presented = screen;
             return screen;
         }, false, Outcome::Dismissed },
        { "root of a navigation stack", [](ViewController*& presented) {
             auto* screen = new BaseViewController;
             presented = new BaseNavController(screen);
             return screen;
         }, false, Outcome::Dismissed },
        { "pushed on a navigation stack", [](ViewController*& presented) {
             auto* screen = new BaseViewController;
             auto* navigation = new BaseNavController(new BaseViewController);
             navigation->pushViewController(screen, false);
             presented = navigation;
             return screen;
         }, false, Outcome::PoppedOne },
        { "tab root under the kit's outer stack", [](ViewController*& presented) {
             auto* screen = new BaseViewController;
             auto* tabs = new TabBarController;
             tabs->setViewControllers({ new BaseNavController(screen) });
             presented = new BaseNavController(tabs);
             return screen;
         }, false, Outcome::Dismissed },
        { "tab bar above another outer screen", [](ViewController*& presented) {
             auto* screen = new BaseViewController;
             auto* tabs = new TabBarController;
             tabs->setViewControllers({ new BaseNavController(screen) });
             auto* outer = new BaseNavController(new BaseViewController);
             outer->pushViewController(tabs, false);
             presented = outer;
             return screen;
         }, false, Outcome::PoppedOne },
        { "back action pops one", [](ViewController*& presented) {
             auto* screen = new BaseViewController;
             auto* navigation = new BaseNavController(new BaseViewController);
             navigation->pushViewController(screen, false);
             presented = navigation;
             return screen;
         }, true, Outcome::PoppedOne },
        { "back action without navigation", [](ViewController*& presented) {
             auto* screen = new BaseViewController;
             presented = screen;
             return screen;
         }, true, Outcome::Nothing },
    };
    for (const Case& c : cases) {
        ViewController* presented = nullptr;
        BaseViewController* screen = c.build(presented);
        host->present(presented, false);
        auto* navigation = qobject_cast<NavigationController*>(presented);
        // The depth is taken before the action so that a pop can be checked as exactly one screen
        // fewer; a presentation without a navigation controller counts as 0.
        const qsizetype depth = navigation ? navigation->viewControllers().size() : 0;
        if (c.viaBackAction)
            screen->backAction();
        else
            screen->disMiss();
        switch (c.expected) {
        case Outcome::Dismissed:
            EXPECT_EQ(host->presentedViewController(), nullptr) << c.name;
            break;
        case Outcome::PoppedOne:
            EXPECT_EQ(host->presentedViewController(), presented) << c.name;
            ASSERT_NE(navigation, nullptr) << c.name;
            // In the tab bar case this is the outer stack, whose depth drops from 2 to 1.
            EXPECT_EQ(navigation->viewControllers().size(), depth - 1) << c.name;
            break;
        case Outcome::Nothing:
            EXPECT_EQ(host->presentedViewController(), presented) << c.name;
            break;
        }
        // Clears the host for the next case if the presentation is still up.
        if (host->presentedViewController())
            host->dismiss(false);
    }
}

TEST_F(BaseScreenTest, KitNavigationPutsItsBackButtonOnPushedScreensOnly)
{
    auto* root = new BaseViewController;
    auto* navigation = new BaseNavController(root);
    host->present(navigation, false);
    auto* second = new BaseViewController;
    auto* third = new BaseViewController;
    navigation->pushViewController(second, false);
    // third comes in only through setViewControllers, which must add the back button just as
    // pushing does.
    navigation->setViewControllers({ root, second, third }, false);
    EXPECT_EQ(root->navigationItem()->leftBarButtonItem(), nullptr);
    EXPECT_FALSE(root->hidesBottomBarWhenPushed());
    for (BaseViewController* screen : { second, third }) {
        ASSERT_NE(screen->navigationItem()->leftBarButtonItem(), nullptr);
        // The back button is a 60 by 40 custom view.
        EXPECT_EQ(screen->navigationItem()->leftBarButtonItem()->customView()->size(), QSize(60, 40));
        EXPECT_TRUE(screen->hidesBottomBarWhenPushed());
    }
    navigation->setViewControllers({ root }, false);
    EXPECT_EQ(root->navigationItem()->leftBarButtonItem(), nullptr) << "a list of one screen is set unchanged";
    // pageNum starts at 1 and isRefresh at false.
    EXPECT_EQ(root->pageNum(), 1);
    EXPECT_FALSE(root->isRefresh());
    EXPECT_EQ(root->className(), QStringLiteral("BaseViewController"));
}

TEST(ScreenExtensions, ConstantsOfThePhoneScreen)
{
    EXPECT_EQ(kScreenWidth(), 375);
    EXPECT_EQ(kScreenHeight(), 812);
    EXPECT_EQ(kItemWidth(), 75);
    EXPECT_EQ(kNavigationBarHeight, 44);
    EXPECT_EQ(kSafeAreaTopHeight(), 88);
    EXPECT_EQ(kSafeAreaBottomHeight(), 34);
    EXPECT_EQ(kTabBarHeight(), 83);
    // isFullScreen holds for these sizes.
    EXPECT_TRUE(isFullScreen());
}

TEST(ScreenExtensions, ImageWithColorKeepsTheShape)
{
    // A 4 by 4 pixmap at device pixel ratio 2 whose only opaque pixel is the top-left one.
    QPixmap shape(4, 4);
    shape.setDevicePixelRatio(2);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.fillRect(QRect(0, 0, 1, 1), Qt::black);
    }
    const QImage tinted = imageWithColor(shape, QColor(0xE9, 0x44, 0x16)).toImage();
    EXPECT_EQ(tinted.size(), QSize(4, 4));
    EXPECT_EQ(tinted.devicePixelRatio(), 2);
    // The opaque pixel takes the tint and the pixel at 3,3 stays transparent, so the alpha shape
    // is kept.
    EXPECT_EQ(tinted.pixelColor(0, 0), QColor(0xE9, 0x44, 0x16));
    EXPECT_EQ(tinted.pixelColor(3, 3).alpha(), 0);
    // A null pixmap gives a null result.
    EXPECT_TRUE(imageWithColor(QPixmap(), Qt::red).isNull());
}

TEST_F(BaseScreenTest, CurrentScreenAndFileLoadedViews)
{
    auto* screen = new BaseViewController;
    host->present(screen, false);
    auto* cell = new QLabel(new QWidget(screen->view()));
    // currentVC finds the screen of a widget two levels below that screen's view.
    EXPECT_EQ(currentVC(cell), screen);
    QWidget loose;
    // A widget under no screen, and null, both give nullptr.
    EXPECT_EQ(currentVC(&loose), nullptr);
    EXPECT_EQ(currentVC(nullptr), nullptr);

    // A factory registered under a name stands in for the view file of that name.
    ClassRegistry::registerFactory(QStringLiteral("TitledLabel"), [] { return new QLabel(QStringLiteral("文件")); });
    std::unique_ptr<QLabel> fromFile(loadFromNib<QLabel>(QStringLiteral("TitledLabel")));
    EXPECT_EQ(fromFile->text(), QStringLiteral("文件"));
    // An unknown name still yields a new, empty label.
    std::unique_ptr<QLabel> plain(loadFromNib<QLabel>(QStringLiteral("NoSuchFile")));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->text().isEmpty());
}

} // namespace

} // namespace moxsdk
