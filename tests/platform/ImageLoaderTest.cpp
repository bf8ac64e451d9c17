/*
 * Tests the shared ImageLoader through ImageView against a LocalContentService started once for
 * the suite. Each test starts with the loader's memory and disk caches cleared, so download counts
 * and cache hits are measured from a clean state. A view shows its placeholder first, then the
 * loaded image, with an optional fade whose progress the test drives through ManualClock.
 * imageLoadFinished carries the success flag as its first argument. The tests cover fading,
 * failures keeping the placeholder, refused schemes, memory then disk hits, a later address
 * replacing an earlier one, and a view destroyed mid-load.
 */
#include "ReaderMoxSDK/platform/ui/image/ImageLoader.h"
#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include "LocalContentService.h"
#include "ManualClock.h"
#include "WaitFor.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

namespace {

QImage coverFile(const QString& name)
{
    // Converted to ARGB32 so it compares pixel for pixel with shown(), which uses the same format.
    return QImage(QStringLiteral(MOXSDK_DATA_DIR "/covers/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
}

QImage placeholderImage()
{
    // Solid magenta is easy to tell apart from any cover by the colour at the view's centre.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    return image;
}

class ImageLoaderTest : public ::testing::Test {
protected:
    // One service serves the whole suite and is torn down after its last test.
    static void SetUpTestSuite() { service = std::make_unique<LocalContentService>(); }
    static void TearDownTestSuite() { service.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(service->isRunning());
        ImageLoader::shared().clearMemory();
        ImageLoader::shared().clearDisk();
    }
    QUrl cover(const QString& name) const { return QUrl(service->baseUrl() + QStringLiteral("/covers/%1.png").arg(name)); }
    // Loads and waits for the answer; returns whether the load succeeded.
    static bool loadAndWait(ImageView& view, const QUrl& url, ImageView::Transition transition = ImageView::Transition::None)
    {
        QSignalSpy finished(&view, &ImageView::imageLoadFinished);
        view.setImageUrl(url, placeholderImage(), transition);
        // The spy is checked first because a cache hit can emit inside setImageUrl, and waiting
        // after that would time out.
        if (finished.isEmpty() && !waitFor([&finished] { return !finished.isEmpty(); }))
            return false;
        return finished.first().first().toBool();
    }
    static QImage shown(const ImageView& view) { return view.image().convertToFormat(QImage::Format_ARGB32); }

    static std::unique_ptr<LocalContentService> service;
};

std::unique_ptr<LocalContentService> ImageLoaderTest::service;

TEST_F(ImageLoaderTest, PlaceholderFirstThenTheCoverFadesInOverOneSecond)
{
    ManualClock clock;
    ImageView view;
    view.resize(40, 40);
    QSignalSpy finished(&view, &ImageView::imageLoadFinished);
    view.setImageUrl(cover("1001"), placeholderImage(), ImageView::Transition::Fade);
    EXPECT_EQ(view.image(), placeholderImage());
    ASSERT_TRUE(waitFor([&finished] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(shown(view), coverFile("1001"));
    const QPoint centre(20, 20);
    // When the load finishes, the fade has not advanced yet, so the centre still shows the
    // placeholder colour.
    EXPECT_EQ(view.grab().toImage().pixelColor(centre), QColor(Qt::magenta)) << "the placeholder shows as the fade starts";

    // Worked timing: half of kFadeMs, then half minus one frame, leaves the fade one frame short
    // of its end; two more frames carry it past the end.
    clock.advance(ImageView::kFadeMs / 2);
    EXPECT_TRUE(view.isFading());
    const QColor halfway = view.grab().toImage().pixelColor(centre);
    EXPECT_NE(halfway, QColor(Qt::magenta));
    clock.advance(ImageView::kFadeMs / 2 - Animation::kFrameIntervalMs);
    EXPECT_TRUE(view.isFading()) << "still fading just before one second";
    clock.advance(2 * Animation::kFrameIntervalMs);
    EXPECT_FALSE(view.isFading());
    // A view given the cover directly supplies the settled centre colour, since the grab shows the
    // image drawn at the view's size.
    ImageView settled;
    settled.resize(view.size());
    settled.setImage(coverFile("1001"));
    const QColor coverColour = settled.grab().toImage().pixelColor(centre);
    EXPECT_EQ(view.grab().toImage().pixelColor(centre), coverColour);
    EXPECT_NE(halfway, coverColour);
}

TEST_F(ImageLoaderTest, WithTransitionsOffTheCoverShowsAtOnce)
{
    PlatformUI::setAnimationsEnabled(false);
    ImageView view;
    view.resize(40, 40);
    const bool loaded = loadAndWait(view, cover("1003"), ImageView::Transition::Fade);
    // Animations are turned back on before the assert, so a failed load does not leave them off
    // for later tests.
    PlatformUI::setAnimationsEnabled(true);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(view.isFading());
    ImageView settled;
    settled.resize(view.size());
    settled.setImage(coverFile("1003"));
    EXPECT_EQ(view.grab().toImage().pixelColor(20, 20), settled.grab().toImage().pixelColor(20, 20));
}

TEST_F(ImageLoaderTest, FailedLoadsKeepThePlaceholder)
{
    const QString base = service->baseUrl();
    // A cover the service lacks, an unknown path, and a port where nothing is expected to answer.
    for (const QString& url : { base + "/covers/9999.png", base + "/lisToRead/sdk/none", QString("http://127.0.0.1:1/x.png") }) {
        ImageView view;
        EXPECT_FALSE(loadAndWait(view, QUrl(url))) << qPrintable(url);
        EXPECT_EQ(view.image(), placeholderImage()) << qPrintable(url);
    }
}

TEST_F(ImageLoaderTest, OnlyHttpAndHttpsAreFetched)
{
    const int downloads = ImageLoader::shared().downloadCount();
    for (const QString& url : { QString("file:///etc/passwd"), QString("ftp://127.0.0.1/a.png"), QString(),
             QString("javascript:alert(1)"), QString("http:///nohost.png") }) {
        ImageView view;
        EXPECT_FALSE(loadAndWait(view, QUrl(url))) << qPrintable(url);
        EXPECT_EQ(view.image(), placeholderImage()) << qPrintable(url);
    }
    // None of the refused addresses starts a download.
    EXPECT_EQ(ImageLoader::shared().downloadCount(), downloads);
}

TEST_F(ImageLoaderTest, SecondLoadComesFromMemoryThenFromDisk)
{
    ImageView first;
    ASSERT_TRUE(loadAndWait(first, cover("1002")));
    const int downloads = ImageLoader::shared().downloadCount();

    // Memory: at once and without a fade.
    ImageView second;
    // A memory hit shows the cover before setImageUrl returns and skips the fade, even though Fade
    // was asked for.
    second.setImageUrl(cover("1002"), placeholderImage(), ImageView::Transition::Fade);
    EXPECT_EQ(shown(second), coverFile("1002"));
    EXPECT_FALSE(second.isFading());

    // Disk: after the memory is gone, still no download.
    ImageLoader::shared().clearMemory();
    ImageView third;
    // A disk hit is awaited like a download but still shows without a fade and leaves the download
    // count unchanged.
    ASSERT_TRUE(loadAndWait(third, cover("1002"), ImageView::Transition::Fade));
    EXPECT_EQ(shown(third), coverFile("1002"));
    EXPECT_FALSE(third.isFading());
    EXPECT_EQ(ImageLoader::shared().downloadCount(), downloads);
    const QStringList files = QDir(ImageLoader::shared().diskCacheFolder()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.first().size(), 40) << "named by digest, not by address";
}

TEST_F(ImageLoaderTest, ALaterAddressWinsOverOneStillLoading)
{
    ImageView view;
    // This load is not awaited, so the second address is set while the first is still in flight.
    view.setImageUrl(cover("1003"), placeholderImage());
    EXPECT_TRUE(loadAndWait(view, cover("1004")));
    // Another view waits on the same download of the first address, so once
    // it has its image the stale answer has been delivered too.
    ImageView witness;
    EXPECT_TRUE(loadAndWait(witness, cover("1003")));
    EXPECT_EQ(shown(view), coverFile("1004"));
}

TEST_F(ImageLoaderTest, ViewClosedWhileLoading)
{
    auto view = std::make_unique<ImageView>();
    view->setImageUrl(cover("1005"), placeholderImage());
    // The view is destroyed while its download is pending; another view asking for the same cover
    // must still get it.
    view.reset();
    ImageView other;
    EXPECT_TRUE(loadAndWait(other, cover("1005")));
}

} // namespace

} // namespace moxsdk
