#include "KitFixture.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>

namespace moxsdk {

namespace {

const QString kHostFamily = QStringLiteral("DejaVu Serif");
const QString kKitFamily = QStringLiteral("Noto Sans CJK SC");

// A host that set its own application font before it started the kit.
class KitFace : public KitFixture {
protected:
    void SetUp() override
    {
        m_applicationFont = QApplication::font();
        QApplication::setFont(QFont(kHostFamily, 13));
        KitFixture::SetUp();
    }
    void TearDown() override
    {
        KitFixture::TearDown();
        QApplication::setFont(m_applicationFont);
    }

    // The labels and buttons with text under a view drawn in another family
    // than the expected one: class, text, parent's class and family.
    static QStringList drawnOtherwise(QWidget* view, const QString& family)
    {
        QStringList others;
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const QString text = label ? label->text() : button ? button->text() : QString();
            // Only text shows a face.
            if (text.isEmpty())
                continue;
            const QString drawn = QFontInfo(widget->font()).family();
            if (drawn != family)
                others.append(QStringLiteral("%1 \"%2\" in %3: %4")
                                  .arg(QString::fromLatin1(widget->metaObject()->className()),
                                      text,
                                      QString::fromLatin1(widget->parent()->metaObject()->className()), drawn));
        }
        return others;
    }

private:
    QFont m_applicationFont;
};

// The kit leaves the application font to the host and carries its own face
// on its screens, on every tab, on the home page embedded in the host's view
// and on its toasts, shown over the host's window next to the host's label.
TEST_F(KitFace, TheHostsFontStaysItsOwnAndTheKitsScreensCarryTheKitsFace)
{
    auto* hostLabel = new QLabel(QStringLiteral("宿主的标签"), host->view());
    hostLabel->show();
    // The embedded home page, in the host's own view.
    BaseViewController* home = kit().getHomePageVc();
    ASSERT_NE(home, nullptr);
    host->addChild(home);
    home->view()->setParent(host->view());
    home->view()->setGeometry(host->view()->rect());
    home->view()->show();
    ASSERT_TRUE(waitFor([&] { return !home->view()->findChildren<QLabel*>().isEmpty(); }));
    kit().openTavSdkFromViewController(host);
    ASSERT_NE(tabBar(), nullptr);
    for (int index = 0; index < 3; ++index) {
        tabBar()->setSelectedIndex(index);
        tabRoot(index)->view();
    }
    ASSERT_TRUE(waitFor([&] { return !outer()->view()->findChildren<QLabel*>().isEmpty(); }));
    drainMainQueue();
    Toast::show(host->view(), QStringLiteral("书架同步完成"));

    EXPECT_EQ(QApplication::font().family(), kHostFamily);
    EXPECT_EQ(QFontInfo(hostLabel->font()).family(), kHostFamily);
    const QStringList others = drawnOtherwise(outer()->view(), kKitFamily) + drawnOtherwise(home->view(), kKitFamily);
    EXPECT_TRUE(others.isEmpty()) << qPrintable(others.join(QLatin1Char('\n')));
    const QList<ToastView*> toasts = host->view()->findChildren<ToastView*>();
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(QFontInfo(toasts.first()->font()).family(), kKitFamily);
}

} // namespace

} // namespace moxsdk
