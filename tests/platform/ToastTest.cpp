#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ui/ActivityIndicatorView.h"
#include "ui/ScreenMetrics.h"
#include "ui/Toast.h"
#include "ui/ToastView.h"
#include "ui/ViewController.h"

#include <QElapsedTimer>

namespace {

class ToastTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        screen = new ViewController;
        window->setRootViewController(screen);
        showWindow();
        view = screen->view();
    }

    ViewController* screen = nullptr;
    QWidget* view = nullptr;
};

TEST_F(ToastTest, ToastStaysForTwoSecondsThenGoes)
{
    QElapsedTimer shown;
    shown.start();
    Toast::show(view, QStringLiteral("网络异常，请重新尝试！"));
    ToastView* toast = Toast::currentToast(view);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), QStringLiteral("网络异常，请重新尝试！"));
    EXPECT_EQ(toast->duration(), 2000);
    EXPECT_TRUE(toast->isVisible());
    ASSERT_TRUE(waitFor([&] { return Toast::currentToast(view) == nullptr; }, 4000));
    EXPECT_GE(shown.elapsed(), 2000);
}

TEST_F(ToastTest, QueuedToastsFollowOneAnother)
{
    Toast::show(view, QStringLiteral("一"), 30);
    Toast::show(view, QStringLiteral("二"), 30);
    EXPECT_EQ(Toast::currentToast(view)->text(), QStringLiteral("一"));
    EXPECT_EQ(Toast::queuedCount(view), 1);
    ASSERT_TRUE(waitFor([&] { return Toast::currentToast(view) && Toast::currentToast(view)->text() == QStringLiteral("二"); }));
    EXPECT_EQ(Toast::queuedCount(view), 0);
    EXPECT_TRUE(waitFor([&] { return Toast::currentToast(view) == nullptr; }));
}

TEST_F(ToastTest, HideAllKeepsTheIndicatorAndDropsTheQueue)
{
    Toast::showActivity(view);
    Toast::showActivity(view);
    Toast::show(view, QStringLiteral("添加成功"));
    Toast::show(view, QStringLiteral("已是最后一章"));
    ActivityIndicatorView* indicator = Toast::activityIndicator(view);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(view->findChildren<ActivityIndicatorView*>().size(), 1) << "one indicator per view";
    EXPECT_EQ(indicator->geometry().center(), view->rect().center());

    Toast::hideAllToasts(view);
    EXPECT_EQ(Toast::currentToast(view), nullptr);
    EXPECT_EQ(Toast::queuedCount(view), 0);
    EXPECT_TRUE(view->findChildren<ToastView*>().isEmpty());
    EXPECT_EQ(Toast::activityIndicator(view), indicator);
    EXPECT_TRUE(indicator->isVisible());

    Toast::hideActivity(view);
    EXPECT_EQ(Toast::activityIndicator(view), nullptr);

    QWidget plain;
    Toast::hideAllToasts(&plain);
    Toast::hideActivity(&plain);
    Toast::show(nullptr, QStringLiteral("无视图"));
    EXPECT_EQ(Toast::currentToast(&plain), nullptr);
}

TEST_F(ToastTest, PositionsCentreAndBottomAboveTheSafeArea)
{
    Toast::show(view, QStringLiteral("添加成功"), 5000, Toast::Position::Center);
    EXPECT_LE((Toast::currentToast(view)->geometry().center() - view->rect().center()).manhattanLength(), 1);
    Toast::hideAllToasts(view);

    Toast::show(view, QStringLiteral("已是第一章"), 5000, Toast::Position::Bottom);
    const QRect bottom = Toast::currentToast(view)->geometry();
    EXPECT_LE(bottom.bottom(), view->height() - ScreenMetrics::current().safeAreaInsets.bottom());
    EXPECT_GT(bottom.top(), view->height() / 2);
}

}
