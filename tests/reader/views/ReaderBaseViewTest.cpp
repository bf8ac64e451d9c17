/*
 * Tests ReaderBaseView: the fixed chrome colours it starts with, that only views passed through
 * awakeFromNib recolour on ChangeSkinColorNotification, and how pageVC finds the
 * BookReaderViewController whose view contains it.
 */
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"
#include "ReaderMoxSDK/reader/views/ReaderBaseView.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Counts changeBgColor calls instead of recolouring, so the test can see each notification that
// reached the view.
class CountingView : public ReaderBaseView {
public:
    int recoloured = 0;
    void changeBgColor() override { ++recoloured; }
};

TEST(ReaderBaseViewTest, ChromeColoursAtCreation)
{
    const ReaderBaseView view;
    EXPECT_EQ(view.imageColor(), QColor(0x4A, 0x4A, 0x4A));
    EXPECT_EQ(view.lineColor(), QColor(215, 215, 215));
    EXPECT_EQ(view.borderColor(), QColor(226, 226, 226));
    EXPECT_EQ(view.textColor(), QColor(0x4A, 0x4A, 0x4A));
    EXPECT_EQ(view.selectedTextColor(), QColor(241, 76, 54));
}

// Views standing for an interface file's recolour once per theme change;
// views made in code are not registered.
TEST(ReaderBaseViewTest, ThemeChangesRecolourViewsFromInterfaceFiles)
{
    QTemporaryDir dir;
    // A defaults file of its own keeps the theme changes out of the shared settings.
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.cbor")));
    QHReadConfig config(defaults);
    CountingView fromFile;
    // Only awakeFromNib registers the view for theme notifications, so inCode is expected to stay
    // at 0 throughout.
    fromFile.awakeFromNib();
    CountingView inCode;

    config.setSkinType(ReaderSkinType::green);
    EXPECT_EQ(fromFile.recoloured, 1);
    config.setSkinType(ReaderSkinType::green);
    EXPECT_EQ(fromFile.recoloured, 1) << "the same theme posts nothing";
    config.setNightMode(true);
    EXPECT_EQ(fromFile.recoloured, 2);
    // A direct post reaches the view as well, without QHReadConfig being involved.
    NotificationCenter::defaultCenter().post(ChangeSkinColorNotification);
    EXPECT_EQ(fromFile.recoloured, 3) << "the menu overlay's own posting";
    EXPECT_EQ(inCode.recoloured, 0);
}

TEST(ReaderBaseViewTest, PageVCIsTheReadingScreenThatOwnsTheView)
{
    BookReaderViewController reader(QVariantMap(), RouteCaptures { QStringLiteral("7") });
    // The view is owned by its parent view, so it is deleted along with the reader.
    auto* inReader = new ReaderBaseView(reader.view());
    EXPECT_EQ(inReader->pageVC(), &reader);

    ViewController other;
    auto* elsewhere = new ReaderBaseView(other.view());
    // pageVC gives null under a controller that is not a reading screen, and for a view without a
    // parent.
    EXPECT_EQ(elsewhere->pageVC(), nullptr);
    EXPECT_EQ(ReaderBaseView().pageVC(), nullptr);
}

} // namespace

} // namespace moxsdk
