/*
 * Tests of the placeholder views laid over a covered widget, and of the alert tool that presents
 * alerts on a screen. Each test gets a fresh host screen with a child widget placed 100 px down,
 * 375 by 500, which the placeholder covers. The placeholder helpers take the covered widget: they
 * show, find and hide its placeholder. The tests check that the placeholder fills and follows that
 * widget, that it places its content by position type, that a toast shown earlier still paints on
 * top, and that showing again leaves a single placeholder. The alert tests check that the alert
 * appears on a later event-loop turn, which buttons it shows, and which handler a tap calls.
 */
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/screens/AlertActionSheetTool.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

class PlaceholderViewTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        screen = showHostScreen();
        // Parenting the widget to the screen's view means Qt deletes it along with that view.
        covered = new QWidget(screen->view());
        // The 100 px offset lives in the parent's coordinates, so it does not show up in
        // covered->rect(). That rect is (0,0,375,500), and it is what the placeholder's geometry
        // is compared with.
        covered->setGeometry(0, 100, 375, 500);
        covered->show();
    }

    ViewController* screen = nullptr;
    QWidget* covered = nullptr;
};

TEST_F(PlaceholderViewTest, FailureViewAtTheTopRetriesOnceAndGoes)
{
    int retries = 0;
    // top(100) puts the placeholder's stack 100 px below the placeholder's top edge.
    showFaildView(covered, SpaceView::PositionType::top(100), [&](QPushButton*) { ++retries; });
    SpaceView* placeholder = spaceView(covered);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    // Geometry is in covered's own coordinates, so being equal to its rect means the placeholder
    // sits at its origin and is the same size.
    EXPECT_EQ(placeholder->geometry(), covered->rect());
    EXPECT_EQ(placeholder->stackView()->y(), 100);
    EXPECT_EQ(placeholder->messgaeLabel()->text(), QStringLiteral("网络加载失败"));
    EXPECT_EQ(placeholder->button()->text(), QStringLiteral("点击重试"));
    EXPECT_FALSE(placeholder->iconImageView()->pixmap().isNull()) << "mox_sdk_error";
    EXPECT_FALSE(placeholder->autoFillBackground()) << "the covered content shows through";

    // Shrinking to a height of 300 must resize the placeholder as well.
    covered->resize(375, 300);
    EXPECT_EQ(placeholder->geometry(), covered->rect()) << "it follows the covered view";

    // A single click calls the handler once and hides the placeholder.
    QTest::mouseClick(placeholder->button(), Qt::LeftButton);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(placeholder->isVisible());
}

TEST_F(PlaceholderViewTest, FailureToastStaysAboveThePlaceholderShownAfterIt)
{
    // A failed load toasts first, then covers the screen with the failure view.
    Toast::show(covered, QStringLiteral("网络异常，请重新尝试！"));
    // The placeholder is created after the toast and could therefore cover it.
    showFaildView(covered, SpaceView::PositionType::center(0), {});
    ToastView* toast = Toast::currentToast(covered);
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(spaceView(covered), nullptr);
    // What the screen paints where the toast is, is the toast.
    const auto toastShows = [&] {
        // Both grabs are in device pixels. The sample point is the toast's horizontal middle, 8 px
        // down, scaled by the pixel ratio. With a 200 px wide toast and ratio 2, the sample is
        // (100,8) in the toast and 2×(topLeft+(100,8)) on the screen.
        const QImage screen = covered->grab().toImage();
        const QImage alone = toast->grab().toImage();
        const QPoint inside(toast->width() / 2, 8);
        return screen.pixelColor(toast->geometry().topLeft() * screen.devicePixelRatio() + inside * screen.devicePixelRatio())
            == alone.pixelColor(inside * alone.devicePixelRatio());
    };
    EXPECT_TRUE(toastShows());

    // Showing it again (a second failure) raises it; the toast stays on top.
    showFaildView(covered, SpaceView::PositionType::center(0), {});
    EXPECT_TRUE(toastShows());
}

TEST_F(PlaceholderViewTest, EmptyViewIsWhiteWithTheDefaultPictureAndNoButton)
{
    showEmptyView(covered, QStringLiteral("暂无浏览历史"));
    SpaceView* placeholder = spaceView(covered);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->messgaeLabel()->text(), QStringLiteral("暂无浏览历史"));
    EXPECT_FALSE(placeholder->button()->isVisible());
    EXPECT_FALSE(placeholder->iconImageView()->pixmap().isNull()) << "mox_sdk_no_history";
    EXPECT_TRUE(placeholder->autoFillBackground());
    EXPECT_EQ(placeholder->palette().color(QPalette::Window), QColor(Qt::white));
    const QRect stack = placeholder->stackView()->geometry();
    // Centred to within 1 px, which allows for integer rounding: with a height of 500 the stack's
    // centre must be 249 to 251.
    EXPECT_NEAR(stack.center().y(), covered->height() / 2, 1) << "centred";

    // An unknown picture name gives a null pixmap, but the view is still shown.
    showEmptyView(covered, QStringLiteral("x"), QStringLiteral("no_such_picture"));
    EXPECT_TRUE(spaceView(covered)->iconImageView()->pixmap().isNull());
    EXPECT_EQ(spaceView(covered)->messgaeLabel()->text(), QStringLiteral("x")) << "the message stays without picture";
}

TEST_F(PlaceholderViewTest, ShowingAgainLeavesOnePlaceholderAndHidingIsSafe)
{
    // Hiding when no placeholder exists must not fail.
    hideSpaceView(covered);
    showFaildView(covered, SpaceView::PositionType::center(0), {});
    // A retry that fails again shows the next placeholder from the handler.
    showFaildView(covered, SpaceView::PositionType::bottom(-20), [this](QPushButton*) {
        showFaildView(covered, SpaceView::PositionType::center(0), {});
    });
    drainMainQueue();
    EXPECT_EQ(covered->findChildren<SpaceView*>().size(), 1);
    SpaceView* placeholder = spaceView(covered);
    EXPECT_EQ(placeholder->stackView()->geometry().bottom() + 1, covered->height() - 20);

    // The click runs the handler, which shows a new centred placeholder. It replaces the old one
    // instead of adding a second.
    QTest::mouseClick(placeholder->button(), Qt::LeftButton);
    drainMainQueue();
    ASSERT_EQ(covered->findChildren<SpaceView*>().size(), 1);
    EXPECT_NE(spaceView(covered), placeholder);
    EXPECT_TRUE(spaceView(covered)->isVisible());
    hideSpaceView(covered);
    EXPECT_FALSE(spaceView(covered)->isVisible());
}

struct AlertCase {
    const char* name;
    bool haveCancel;
    std::optional<QStringList> others;
    QStringList expectedButtons;
    // Index into alert->button() of the button the case taps.
    int tapped;
    // The one entry the handlers must log for the tap.
    QString expectedLog;
};

class AlertToolTest : public PlaceholderViewTest { };

TEST_F(AlertToolTest, ButtonsAndHandlers)
{
    // In the first case, button 1 is the first of the others, so the log reads "other 0". In the
    // third case there is no cancel, so button 1 is other index 1.
    const QList<AlertCase> cases = {
        { "exit question, join", true, QStringList { QStringLiteral("加入书架") },
            { QStringLiteral("暂不加入"), QStringLiteral("加入书架") }, 1, QStringLiteral("other 0") },
        { "exit question, cancel", true, QStringList { QStringLiteral("加入书架") },
            { QStringLiteral("暂不加入"), QStringLiteral("加入书架") }, 0, QStringLiteral("cancel 暂不加入") },
        { "two buttons without cancel", false, QStringList { QStringLiteral("一"), QStringLiteral("二") },
            { QStringLiteral("一"), QStringLiteral("二") }, 1, QStringLiteral("other 1") },
        { "cancel only", true, std::nullopt, { QStringLiteral("暂不加入") }, 0, QStringLiteral("cancel 暂不加入") },
    };
    for (const AlertCase& c : cases) {
        QStringList log;
        // The cancel handler logs the action's title and the other handler logs its index, so the
        // log shows which handler ran.
        AlertActionSheetTool::showAlert(QStringLiteral("提示"), std::nullopt, AlertController::Style::Alert, screen,
            c.haveCancel, QStringLiteral("暂不加入"),
            [&log](const AlertAction& action) { log << QStringLiteral("cancel ") + action.title; }, c.others,
            [&log](int index) { log << QStringLiteral("other %1").arg(index); });
        // Presentation is deferred, so nothing is presented right after the call.
        EXPECT_EQ(screen->presentedViewController(), nullptr) << c.name << ": shown on a later turn";
        ASSERT_TRUE(waitFor([&] { return screen->presentedViewController() != nullptr; })) << c.name;
        auto* alert = qobject_cast<AlertController*>(screen->presentedViewController());
        ASSERT_NE(alert, nullptr) << c.name;
        QStringList titles;
        for (const AlertAction& action : alert->actions())
            titles << action.title;
        EXPECT_EQ(titles, c.expectedButtons) << c.name;
        for (const AlertAction& action : alert->actions()) {
            // Cancel-style actions get one title colour and every other action gets the other.
            EXPECT_EQ(action.titleColor.name(QColor::HexRgb).toUpper(),
                action.style == AlertAction::Style::Cancel ? QStringLiteral("#4A4A4A") : QStringLiteral("#E94416"));
        }
        QTest::mouseClick(alert->button(c.tapped), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !log.isEmpty(); })) << c.name;
        EXPECT_EQ(log, QStringList { c.expectedLog }) << c.name;
        // Waiting for dismissal lets the next case present on a clear screen.
        EXPECT_TRUE(waitFor([&] { return screen->presentedViewController() == nullptr; })) << c.name;
    }
}

TEST_F(AlertToolTest, GoneScreenShowsNothing)
{
    // This screen is never shown, and it is deleted before the queued presentation runs. That
    // deferred step must then present nothing, including on the fixture's screen.
    auto* gone = new ViewController;
    AlertActionSheetTool::showAlert(std::nullopt, QStringLiteral("m"), AlertController::Style::ActionSheet, gone, true,
        QStringLiteral("取消"), {}, std::nullopt, {});
    delete gone;
    drainMainQueue();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

} // namespace

} // namespace moxsdk
