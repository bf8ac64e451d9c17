/*
 * Renders the kit's screens to PNG files and checks them: a three-tab bar of navigation stacks, a
 * page pushed with a toast on top, and a presented alert. Image size and the presence of drawing
 * in given areas are checked. `icon`, `page` and `hasInk` build the tab images and pages and
 * inspect saved images. A separate test checks that `ResourceImages` prefers an "@2x" file and
 * loads it at ratio 2.
 */
#include "UiTestFixture.h"

#include "ReaderMoxSDK/platform/ui/AlertController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/ResourceImages.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/Snapshot.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

namespace moxsdk {

namespace {

QPixmap icon(const QColor& color)
{
    // 50 pixels at ratio 2 give a 25-point icon. The painter draws in points, so the 21-point
    // circle covers 42 pixels.
    QPixmap pixmap(50, 50);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 21, 21));
    return pixmap;
}

ViewController* page(const QString& title, const QString& body)
{
    // The caller owns the returned controller until it is handed to a container.
    auto* controller = new ViewController;
    controller->setTitle(title);
    auto* label = new QLabel(body, controller->view());
    label->setWordWrap(true);
    label->setGeometry(20, 20, 335, 120);
    return controller;
}

// Whether some pixel inside the area (in points) differs from its first pixel.
bool hasInk(const QImage& image, const QRect& area)
{
    // Points are turned into pixels by the screen scale. At scale 3, the area (140, 48, 95, 36)
    // becomes (420, 144, 285, 108).
    const qreal scale = ScreenMetrics::current().scale;
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    // The top-left pixel is taken as the background colour, and any other colour counts as drawn.
    const QRgb background = image.pixel(pixels.topLeft());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (image.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

class UiSnapshotTest : public UiTestFixture { };

TEST_F(UiSnapshotTest, TabBarStackWithChineseTitlesIsSavedAsPng)
{
    const QList<std::pair<QString, QColor>> tabs = {
        { QStringLiteral("书架"), QColor(0xE9, 0x44, 0x16) },
        { QStringLiteral("书城"), QColor(0x4A, 0x90, 0xE2) },
        { QStringLiteral("分类"), QColor(0x7E, 0xD3, 0x21) },
    };
    auto* tabBar = new TabBarController;
    QList<NavigationController*> navigations;
    // Each tab is a navigation stack with a text page at its root, a grey normal icon and a
    // coloured selected icon.
    for (const auto& [title, color] : tabs) {
        ViewController* root = page(title, QStringLiteral("“%1”页：排行榜、完结精选，点击重试。").arg(title));
        root->tabBarItem()->setImage(icon(Qt::gray));
        root->tabBarItem()->setSelectedImage(icon(color));
        root->tabBarItem()->setTitleColor(QColor(0x66, 0x66, 0x66));
        root->tabBarItem()->setSelectedTitleColor(QColor(0xE9, 0x44, 0x16));
        navigations.append(new NavigationController(root));
        tabBar->addChild(navigations.last());
    }
    window->setRootViewController(tabBar);
    showWindow();
    tabBar->setSelectedIndex(1);
    // `QFontInfo` reports the family actually used, so this fails if Chinese titles fall back to
    // another font.
    EXPECT_EQ(QFontInfo(tabBar->tabBar()->button(1)->font()).family(), PlatformUI::fontFamily()) << "Chinese in the kit's font";

    const QString tabPath = outputPath(QStringLiteral("ui-tab-bar.png"));
    ASSERT_TRUE(window->savePng(tabPath));
    const QImage tabImage(tabPath);
    // The saved image is in device pixels: screen size times scale.
    EXPECT_EQ(tabImage.size(), ScreenMetrics::current().size * ScreenMetrics::current().scale);
    // Content below the bars starts at the status bar height plus the navigation bar height.
    const int barBottom = ScreenMetrics::current().statusBarHeight + ScreenMetrics::kNavigationBarHeight;
    // The area spans x 140 to 235, centred near 187, which is half of the 375-point width used
    // below. It sits just under the status bar, where the navigation title is drawn.
    EXPECT_TRUE(hasInk(tabImage, QRect(140, ScreenMetrics::current().statusBarHeight + 4, 95, 36))) << "title drawn";

    navigations[1]->pushViewController(page(QStringLiteral("书籍详情"), QStringLiteral("第一章 风起")), false);
    Toast::show(navigations[1]->topViewController()->view(), QStringLiteral("添加成功"));
    const QString pushedPath = outputPath(QStringLiteral("ui-pushed-with-toast.png"));
    // Saves through `Snapshot::savePng` as well as the window's own `savePng`.
    ASSERT_TRUE(Snapshot::savePng(window.get(), pushedPath));
    EXPECT_GT(QFileInfo(pushedPath).size(), 0);

    auto* alert = new AlertController(QStringLiteral("温馨提示"), QStringLiteral("当前为移动网络，是否继续观看视频？"),
        AlertController::Style::Alert);
    alert->addAction({ QStringLiteral("取消"), AlertAction::Style::Cancel, {}, QColor(0x4A, 0x4A, 0x4A) });
    alert->addAction({ QStringLiteral("观看视频"), AlertAction::Style::Default, {}, QColor(0xE9, 0x44, 0x16) });
    navigations[1]->topViewController()->present(alert, false);
    const QString alertPath = outputPath(QStringLiteral("ui-alert.png"));
    ASSERT_TRUE(window->savePng(alertPath));
    // The alert must draw something in the top 300 points below the bars.
    EXPECT_TRUE(hasInk(QImage(alertPath), QRect(0, barBottom, 375, 300)));
}

TEST_F(UiSnapshotTest, ResourceImagesPreferTheScaledFile)
{
    QTemporaryDir folder;
    QImage plain(20, 20, QImage::Format_ARGB32);
    plain.fill(Qt::red);
    // `btn_back` has both a plain and an "@2x" file; `tab_only_plain` has only the plain one.
    ASSERT_TRUE(plain.save(folder.filePath(QStringLiteral("btn_back.png"))));
    QImage scaled(40, 40, QImage::Format_ARGB32);
    scaled.fill(Qt::blue);
    ASSERT_TRUE(scaled.save(folder.filePath(QStringLiteral("btn_back@2x.png"))));
    ASSERT_TRUE(plain.save(folder.filePath(QStringLiteral("tab_only_plain.png"))));

    const QPixmap back = ResourceImages::named(folder.path(), QStringLiteral("btn_back"));
    // The 40-pixel "@2x" image is loaded at ratio 2, so it measures 20 points like the plain file.
    EXPECT_EQ(back.devicePixelRatio(), 2.0);
    EXPECT_EQ(back.deviceIndependentSize(), QSizeF(20, 20));
    EXPECT_EQ(ResourceImages::named(folder.path(), QStringLiteral("tab_only_plain")).size(), QSize(20, 20));
    // An unknown name and an empty name both give a null pixmap.
    EXPECT_TRUE(ResourceImages::named(folder.path(), QStringLiteral("missing")).isNull());
    EXPECT_TRUE(ResourceImages::named(folder.path(), QString()).isNull());
}

}

} // namespace moxsdk
