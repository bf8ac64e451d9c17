/*
 * Checks how `Toast` shows messages on a view. Only one `ToastView` is shown at a time; further
 * messages wait in a per-view queue, and each toast stays for its duration, fades out if
 * animations are on, and is then replaced by the next one. The tests also cover clearing toasts
 * while keeping the single activity indicator, centre and bottom placement, and line wrapping.
 * Time is driven by `ManualClock`, so every duration and fade step is reached exactly by `advance`
 * calls.
 */
#include "ManualClock.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/ui/ActivityIndicatorView.h"
#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QGraphicsOpacityEffect>

namespace moxsdk {

namespace {

// Each test gets a shown window whose root controller's view hosts the toasts.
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

TEST_F(ToastTest, ToastStaysItsDurationThenFadesAndTheQueuedOneFollows)
{
    struct Case {
        const char* name;
        bool animations;
        int fadeMs;
    };
    // The test runs once with animations off, where a toast goes at the end of its duration, and
    // once with a 200 ms fade after it.
    const Case cases[] = {
        { "animations off", false, 0 },
        { "fading out", true, 200 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        PlatformUI::setAnimationsEnabled(c.animations);
        Toast::show(view, QStringLiteral("网络异常，请重新尝试！"));
        // This toast is queued behind the first one with a 30 ms duration. The first toast uses
        // the default of 2000 ms.
        Toast::show(view, QStringLiteral("二"), 30);
        QPointer<ToastView> toast = Toast::currentToast(view);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->text(), QStringLiteral("网络异常，请重新尝试！"));
        EXPECT_EQ(toast->duration(), 2000);
        EXPECT_TRUE(toast->isVisible());
        EXPECT_EQ(Toast::queuedCount(view), 1);

        // At 1999 ms the first toast is still current and has no opacity effect yet. The fade
        // starts only at 2000 ms.
        clock.advance(1999);
        EXPECT_EQ(Toast::currentToast(view), toast.data()) << "stays its full two seconds";
        EXPECT_EQ(toast->graphicsEffect(), nullptr);
        clock.advance(1);
        if (c.animations) {
            // Halfway through a 200 ms fade, opacity is about 0.5. The remaining half plus one
            // frame interval lets the last animation frame run.
            clock.advance(c.fadeMs / 2);
            EXPECT_EQ(Toast::currentToast(view), toast.data()) << "still fading";
            auto* effect = qobject_cast<QGraphicsOpacityEffect*>(toast->graphicsEffect());
            ASSERT_NE(effect, nullptr);
            EXPECT_NEAR(effect->opacity(), 0.5, 0.1);
            clock.advance(c.fadeMs / 2 + Animation::kFrameIntervalMs);
        }
        // The queued toast takes over as soon as the first one is gone, which empties the queue.
        ASSERT_NE(Toast::currentToast(view), nullptr);
        EXPECT_EQ(Toast::currentToast(view)->text(), QStringLiteral("二"));
        EXPECT_EQ(Toast::queuedCount(view), 0);
        // The second toast goes after 30 ms plus its fade plus one frame.
        clock.advance(30 + c.fadeMs + Animation::kFrameIntervalMs);
        EXPECT_EQ(Toast::currentToast(view), nullptr);
        // Removed toasts are deleted later, so the main queue is drained and deferred deletes are
        // delivered before checking that no `ToastView` is left.
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(view->findChildren<ToastView*>().isEmpty());
    }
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

    // This removes the current and the queued toasts but leaves the activity indicator visible.
    Toast::hideAllToasts(view);
    EXPECT_EQ(Toast::currentToast(view), nullptr);
    EXPECT_EQ(Toast::queuedCount(view), 0);
    EXPECT_TRUE(view->findChildren<ToastView*>().isEmpty());
    EXPECT_EQ(Toast::activityIndicator(view), indicator);
    EXPECT_TRUE(indicator->isVisible());

    Toast::hideActivity(view);
    EXPECT_EQ(Toast::activityIndicator(view), nullptr);

    // A widget that never had toasts, and a null view, are expected to go through these calls
    // without effect.
    QWidget plain;
    Toast::hideAllToasts(&plain);
    Toast::hideActivity(&plain);
    Toast::show(nullptr, QStringLiteral("无视图"));
    EXPECT_EQ(Toast::currentToast(&plain), nullptr);
}

TEST_F(ToastTest, PositionsCentreAndBottomAboveTheSafeArea)
{
    // The 5000 ms duration keeps the toast up during the checks. A difference of 1 is allowed for
    // rounding the centre.
    Toast::show(view, QStringLiteral("添加成功"), 5000, Toast::Position::Center);
    EXPECT_LE((Toast::currentToast(view)->geometry().center() - view->rect().center()).manhattanLength(), 1);
    Toast::hideAllToasts(view);

    Toast::show(view, QStringLiteral("已是第一章"), 5000, Toast::Position::Bottom);
    const QRect bottom = Toast::currentToast(view)->geometry();
    // A bottom toast ends above the bottom safe-area inset and lies in the lower half of the view.
    EXPECT_LE(bottom.bottom(), view->height() - ScreenMetrics::current().safeAreaInsets.bottom());
    EXPECT_GT(bottom.top(), view->height() / 2);
}

TEST_F(ToastTest, AShortMessageStaysOnOneLineAndALongOneWrapsWithinTheView)
{
    struct Case {
        const char* name;
        QString message;
        int lines;
    };
    // The first two messages fit on one line. Four repeats exceed the toast's width limit and must
    // wrap.
    const Case cases[] = {
        { "four characters", QStringLiteral("删除失败了"), 1 },
        { "a sentence", QStringLiteral("网络异常，请重新尝试！"), 1 },
        { "longer than the view", QStringLiteral("网络异常，请重新尝试！").repeated(4), 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes the new toast current rather than queued behind the previous case.
        Toast::hideAllToasts(view);
        Toast::show(view, c.message);
        ToastView* toast = Toast::currentToast(view);
        ASSERT_NE(toast, nullptr);
        const QMargins margins = toast->contentsMargins();
        const int lineHeight = toast->fontMetrics().lineSpacing();
        // The text height leaves out the margins. Less than two line spacings means a single line.
        const int textHeight = toast->height() - margins.top() - margins.bottom();
        // Toast width is capped at 80% of the view. For a 375-wide view that is 300.
        EXPECT_LE(toast->width(), view->width() * 8 / 10);
        if (c.lines == 1) {
            EXPECT_LT(textHeight, 2 * lineHeight) << "one line";
            EXPECT_GE(toast->width() - margins.left() - margins.right(),
                toast->fontMetrics().horizontalAdvance(c.message)) << "the whole text fits";
        } else {
            EXPECT_GE(textHeight, 2 * lineHeight) << "wrapped";
        }
    }
}

}

} // namespace moxsdk
