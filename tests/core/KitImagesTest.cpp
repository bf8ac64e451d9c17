/*
 * Checks the kit's bundled images against its sources and its renderer. namesInSources scans every
 * .cpp and .h under src. The first test adds run-time names, drops host-bundle names and expects
 * every remaining name, or a prefix's first completion, in SDKImageLoader. The second draws each
 * bundled image at double size and a 3x pixel ratio, compares ink coverage and saves a contact
 * sheet. The third checks that unknown or path-like names give no image.
 */
#include "UiTestFixture.h"

#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/ResourceImages.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace moxsdk {

namespace {

// Names put together at run time from a prefix and a position.
const std::pair<const char*, int> kComposedNames[] = {
    { "mox_top_", 4 },
    { "mox_sdk_rank_", 3 },
};

// Names the kit looks up in the host app's own bundle, not in its own; the
// demo host carries them.
const char* const kHostBundleNames[] = { "mox_segment_bubble" };

// Every image name the kit's sources ask for: literals handed to the loader,
// literal picture names of the empty placeholder, and literals that carry the
// kit's image prefixes (tables of names looked up later). A literal ending in
// "_" is a prefix the code completes at run time.
QSet<QString> namesInSources()
{
    // Catches string literals passed to SDKImageLoader::image, either bare or wrapped in
    // QStringLiteral, QString, QLatin1String or a u prefix. In all three patterns the name is
    // capture group 1.
    const QRegularExpression lookup(
        QStringLiteral(R"re(SDKImageLoader::image\(\s*(?:QStringLiteral\(|QString\(|QLatin1String\(|u)?"([^"]+)")re"));
    // Catches the quoted name that closes a showEmptyView call, after its last comma.
    const QRegularExpression emptyView(
        QStringLiteral(R"re(showEmptyView\([^;]*?,\s*(?:QStringLiteral\(|QString\()?"([A-Za-z0-9_]+)"\))re"));
    const QRegularExpression prefixed(
        QStringLiteral(R"re("((?:mox_|bookreader_|tab_bar_icon_|btn_|reader_ad_)[A-Za-z0-9_]*)")re"));
    // An invalid pattern would match nothing, and the names check would then pass on fewer names.
    // Validity is checked before scanning for that reason.
    for (const QRegularExpression* pattern : { &lookup, &emptyView, &prefixed })
        EXPECT_TRUE(pattern->isValid()) << pattern->errorString().toStdString();
    QSet<QString> names;
    QDirIterator files(QStringLiteral(MOXSDK_PROJECT_DIR "/src"), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression* pattern : { &lookup, &emptyView, &prefixed }) {
            for (auto match = pattern->globalMatch(text); match.hasNext();)
                names.insert(match.next().captured(1));
        }
    }
    return names;
}

// The share of the picture that its ink covers, 0 to 1.
qreal coverage(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qreal alpha = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            alpha += qAlpha(image.pixel(x, y)) / 255.0;
    }
    // Averages alpha over all pixels. For example, a 10×10 picture with 25 opaque pixels and the
    // rest transparent gives 0.25.
    return alpha / (image.width() * image.height());
}

// All images side by side with their names, for a person to look over:
// each at its own size and, beside it, enlarged to fill its tile.
QImage contactSheet(const QStringList& names)
{
    constexpr int kTileWidth = 180;
    constexpr int kTileHeight = 110;
    constexpr int kColumns = 5;
    constexpr qreal kScale = 2;
    // Rounds the row count up: 47 names in 5 columns need (47 + 4) / 5 = 10 rows.
    const int rows = (int(names.size()) + kColumns - 1) / kColumns;
    // The sheet is allocated at twice the logical size with a device pixel ratio of 2. Painting
    // therefore uses tile coordinates while the images keep double resolution.
    QImage sheet(QSize(kColumns * kTileWidth, rows * kTileHeight) * kScale, QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(kScale);
    sheet.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        const QRectF tile((i % kColumns) * kTileWidth, (i / kColumns) * kTileHeight, kTileWidth, kTileHeight);
        // Insets the picture area by 3 on three sides and by 19 at the bottom, where the label is
        // drawn.
        const QRectF picture = tile.adjusted(3, 3, -3, -19);
        painter.fillRect(picture, Qt::white);
        const QPixmap own = SDKImageLoader::image(names[i]);
        const QSizeF ownSize = own.deviceIndependentSize();
        // The natural-size copy sits at the left, capped at 40 wide and at the picture's height,
        // centred vertically.
        const QRectF small(picture.left() + 6, picture.center().y() - std::min(ownSize.height(), picture.height()) / 2,
            std::min(ownSize.width(), 40.0), std::min(ownSize.height(), picture.height()));
        painter.drawPixmap(small.topLeft(), SDKImageLoader::image(names[i], small.size().toSize(), kScale));
        const QRectF large = picture.adjusted(52, 6, -6, -6);
        // The enlarged copy fills the area to the right of the small one, keeping the image's
        // aspect ratio, and is centred there.
        const QSize enlarged = ownSize.scaled(large.size(), Qt::KeepAspectRatio).toSize();
        painter.drawPixmap(QPointF(large.center().x() - enlarged.width() / 2.0, large.center().y() - enlarged.height() / 2.0),
            SDKImageLoader::image(names[i], enlarged, kScale));
        painter.setPen(QColor(0x4A, 0x4A, 0x4A));
        painter.drawText(QRectF(tile.left(), tile.bottom() - 18, kTileWidth, 16), Qt::AlignCenter,
            QStringLiteral("%1  %2×%3").arg(names[i]).arg(ownSize.width()).arg(ownSize.height()));
    }
    return sheet;
}

class KitImagesTest : public UiTestFixture { };

TEST_F(KitImagesTest, EveryNameTheSourcesAskForIsInTheBundle)
{
    QSet<QString> wanted = namesInSources();
    // These checks guard the scan itself: if known names are missing, the patterns or the source
    // path found nothing.
    ASSERT_TRUE(wanted.contains(QStringLiteral("btn_back"))) << "the source scan found the back button";
    ASSERT_TRUE(wanted.contains(QStringLiteral("mox_sdk_error")));
    // Adds mox_top_1 to mox_top_4 and mox_sdk_rank_1 to mox_sdk_rank_3, which never appear whole
    // in the sources.
    for (const auto& [prefix, count] : kComposedNames) {
        for (int position = 1; position <= count; ++position)
            wanted.insert(QLatin1String(prefix) + QString::number(position));
    }
    for (const char* hostName : kHostBundleNames) {
        const QString name = QLatin1String(hostName);
        EXPECT_FALSE(ResourceImages::named(QStringLiteral(MOXSDK_PROJECT_DIR "/examples/host-app/images"), name).isNull())
            << "the demo host has no image " << hostName;
        // Host-bundle names must exist in the demo host's images and are then left out of the kit
        // bundle check.
        wanted.remove(name);
    }
    const QStringList bundled = SDKImageLoader::names();
    for (const QString& name : wanted) {
        // A prefix is checked only through its completion with "1".
        if (name.endsWith(QLatin1Char('_'))) {
            EXPECT_TRUE(bundled.contains(name + QLatin1Char('1'))) << "no image completes the prefix " << name.toStdString();
            continue;
        }
        EXPECT_FALSE(SDKImageLoader::image(name).isNull()) << "the bundle has no image " << name.toStdString();
    }
}

TEST_F(KitImagesTest, EveryBundledImageDrawsWholeAtTheAskedSizeAndScale)
{
    const QStringList names = SDKImageLoader::names();
    ASSERT_GE(names.size(), 45);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QPixmap own = SDKImageLoader::image(name);
        ASSERT_FALSE(own.isNull());
        EXPECT_FALSE(own.deviceIndependentSize().isEmpty());
        EXPECT_GT(coverage(own), 0.01) << "draws something";

        // For example, a 24×24 image asked at 48×48 with ratio 3 must come back as a 144×144
        // pixmap.
        const QSize doubled = (own.deviceIndependentSize() * 2).toSize();
        const QPixmap large = SDKImageLoader::image(name, doubled, 3);
        EXPECT_EQ(large.devicePixelRatio(), 3.0);
        EXPECT_EQ(large.size(), doubled * 3) << "one pixel per pixel of the asked size";
        // Coverage is a proportion, so the whole picture keeps it at any size. Cropping or
        // shrinking inside the canvas would shift it by more than 0.02.
        EXPECT_NEAR(coverage(large), coverage(own), 0.02) << "the whole picture, neither cropped nor shrunk";
    }
    const QString path = outputPath(QStringLiteral("kit-images.png"));
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(contactSheet(names).save(path));
}

TEST_F(KitImagesTest, UnknownOrPathLikeNamesGiveNoImage)
{
    // Empty, unknown, path-like and extension-bearing names all give a null pixmap; the loader
    // takes only bare bundle names.
    for (const QString& name : { QString(), QStringLiteral("no_such_image"), QStringLiteral("../images/btn_back"),
             QStringLiteral("images/btn_back"), QStringLiteral("btn_back.svg") })
        EXPECT_TRUE(SDKImageLoader::image(name, QSize(20, 20)).isNull()) << name.toStdString();
}

} // namespace

} // namespace moxsdk
