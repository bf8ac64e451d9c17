/*
 * Presents AlertController instances over a RecordingViewController in the fixture's window and
 * taps their buttons. A table of alerts and action sheets, with and without a cancel action,
 * checks that tapping a button runs only that button's handler. Each handler checks that the alert
 * has already been dismissed when it runs. A second test covers a button with no handler and an
 * alert with no title or message.
 */
#include "RecordingViewController.h"
#include "UiTestFixture.h"

#include "ReaderMoxSDK/platform/ui/AlertController.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

// A table row. For example, "action sheet with three buttons" has cancel at index 0 and 一, 二, 三 at
// 1 to 3, so tapping index 3 should record "other 2".
struct AlertCase {
    const char* name;
    AlertController::Style style;
    bool haveCancel;
    QStringList others;
    int tapped; // action index; the cancel action comes first when present
    QString expected;
};

class AlertControllerTest : public UiTestFixture {
protected:
    // The log is cleared after the window is shown, so the root screen's own startup calls do not
    // count against the final empty-log check.
    void SetUp() override
    {
        UiTestFixture::SetUp();
        screen = new RecordingViewController(QStringLiteral("R"), &log);
        window->setRootViewController(screen);
        showWindow();
        log.clear();
    }

    QStringList log;
    RecordingViewController* screen = nullptr;
};

TEST_F(AlertControllerTest, ButtonsRunTheirHandlersAfterTheAlertHasGone)
{
    const QList<AlertCase> cases = {
        { "alert with cancel and one button", AlertController::Style::Alert, true, { QStringLiteral("加入书架") }, 1,
            QStringLiteral("other 0") },
        { "alert's cancel", AlertController::Style::Alert, true, { QStringLiteral("加入书架") }, 0,
            QStringLiteral("cancel 暂不加入") },
        { "alert with two buttons", AlertController::Style::Alert, false,
            { QStringLiteral("观看视频"), QStringLiteral("取消观看") }, 1, QStringLiteral("other 1") },
        { "action sheet with cancel only", AlertController::Style::ActionSheet, true, {}, 0,
            QStringLiteral("cancel 暂不加入") },
        { "action sheet with three buttons", AlertController::Style::ActionSheet, true,
            { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三") }, 3, QStringLiteral("other 2") },
    };
    for (const AlertCase& row : cases) {
        SCOPED_TRACE(row.name);
        QStringList calls;
        auto* alert = new AlertController(QStringLiteral("温馨提示"), QStringLiteral("是否加入书架？"), row.style);
        // This check runs inside the handler, so a handler that fired while the alert was still
        // presented fails here, not later.
        auto record = [&](const QString& call) {
            EXPECT_EQ(screen->presentedViewController(), nullptr) << "handlers run once the alert has gone";
            calls.append(call);
        };
        if (row.haveCancel) {
            alert->addAction({ QStringLiteral("暂不加入"), AlertAction::Style::Cancel,
                [&](const AlertAction& action) { record(QStringLiteral("cancel ") + action.title); }, QColor(0x4A, 0x4A, 0x4A) });
        }
        for (int i = 0; i < row.others.size(); ++i) {
            alert->addAction({ row.others[i], AlertAction::Style::Default,
                [&, i](const AlertAction&) { record(QStringLiteral("other %1").arg(i)); }, QColor(0xE9, 0x44, 0x16) });
        }
        screen->present(alert, true);
        ASSERT_EQ(screen->presentedViewController(), alert);
        EXPECT_EQ(alert->view()->parentWidget(), window.get()) << "drawn inside the kit's window";
        EXPECT_TRUE(screen->view()->isVisible());
        // The index follows the order of the addAction calls, including the cancel action.
        QPushButton* button = alert->button(row.tapped);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // Checked right after the click, so the dismissal and the handler must both finish during
        // the click itself.
        EXPECT_EQ(calls, QStringList { row.expected });
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
    EXPECT_TRUE(log.isEmpty()) << "the screen under an alert stays on screen";
}

TEST_F(AlertControllerTest, ButtonWithoutHandlerOnlyClosesAndTitleAndMessageMayBeLeftOut)
{
    // Empty strings for title and message; the test below expects no label to be created for
    // either.
    auto* alert = new AlertController(QString(), QString(), AlertController::Style::Alert);
    // An empty handler and a default-constructed color.
    alert->addAction({ QStringLiteral("好的"), AlertAction::Style::Default, {}, {} });
    screen->present(alert, false);
    EXPECT_TRUE(alert->view()->findChildren<QLabel*>().isEmpty());
    QTest::mouseClick(alert->button(0), Qt::LeftButton);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

}

} // namespace moxsdk
