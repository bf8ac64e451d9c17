/*
 * Checks that CollectionView cells actually reach the window's pixels. Swatches is both the data
 * source and the flow-layout delegate. It gives four 80x40 items, 20 apart, and picks SwatchCell
 * or PaletteCell by its palettes flag, so the class registered on the list must match that flag.
 * Each test puts the list under the host screen made in SetUp. It then polls captured window
 * pixels with waitForPixels until the expected colours appear at points mapped into the window.
 */
#include "ManualClock.h"
#include "UiTestFixture.h"
#include "WindowPixels.h"

#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include <functional>
#include <QLabel>

namespace moxsdk {

namespace {

// Its colour comes from a child label with a red stylesheet background that covers the full 80x40
// item, so the cell's centre reads red once it has painted.
class SwatchCell : public ReusableView {
    Q_OBJECT
public:
    explicit SwatchCell(QWidget* parent = nullptr)
        : ReusableView(parent)
    {
        auto* swatch = new QLabel(this);
        swatch->setStyleSheet(QStringLiteral("background: red;"));
        swatch->setGeometry(0, 0, 80, 40);
    }
};

// Takes the palette by value and returns the changed copy, so one role can be set inline inside a
// setPalette call.
QPalette withColor(QPalette palette, QPalette::ColorRole role, const QColor& color)
{
    palette.setColor(role, color);
    return palette;
}

// Painted by palettes alone: a red cell, a label with a blue background and
// a label with green text.
class PaletteCell : public ReusableView {
    Q_OBJECT
public:
    explicit PaletteCell(QWidget* parent = nullptr)
        : ReusableView(parent)
        , background(new QLabel(this))
        , text(new QLabel(QStringLiteral("■"), this))
    {
        // A widget paints its palette's Window colour only when autoFillBackground is on; without
        // it the red would never reach the pixels.
        setAutoFillBackground(true);
        setPalette(withColor(palette(), QPalette::Window, Qt::red));
        background->setAutoFillBackground(true);
        background->setPalette(withColor(background->palette(), QPalette::Window, Qt::blue));
        background->setGeometry(0, 0, 40, 40);
        // A 36-pixel glyph centred in the 40x40 label leaves many green pixels, so hasGreen can
        // find one even at antialiased edges.
        QFont font = text->font();
        font.setPixelSize(36);
        text->setFont(font);
        text->setAlignment(Qt::AlignCenter);
        text->setPalette(withColor(text->palette(), QPalette::WindowText, Qt::green));
        text->setGeometry(40, 0, 40, 40);
    }

    // Public so the test can map points inside each label into window coordinates.
    QLabel* background;
    QLabel* text;
};

class Swatches : public QObject, public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    bool palettes = false;

    // Four items in every section asked for.
    int numberOfItems(CollectionView*, int) override { return 4; }
    ReusableView* cellForItem(CollectionView* view, const IndexPath&) override
    {
        // Whichever class is returned must be registered on the list with registerClass, as each
        // test does.
        if (palettes)
            return view->dequeueReusableView<PaletteCell>();
        return view->dequeueReusableView<SwatchCell>();
    }
    QSizeF sizeForItem(CollectionView*, const IndexPath&) override { return QSizeF(80, 40); }
    QMarginsF insetForSection(CollectionView*, int) override { return QMarginsF(0, 0, 0, 0); }
    qreal minimumLineSpacing(CollectionView*, int) override { return 0; }
    // Four 80-wide items with 20 between them take 4*80 + 3*20 = 380, the list width in both
    // tests, so all four share one row.
    qreal minimumInteritemSpacing(CollectionView*, int) override { return 20; }
};

class ListPaintTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        host = showHostScreen();
    }

    ViewController* host = nullptr;
};

// A panel laid out while hidden keeps its list's resize pending; a render of
// the screen (a fade's layer, a snapshot) delivers it, and the cells made then
// must paint once the panel shows.
TEST_F(ListPaintTest, CellsMadeWhileAHiddenListIsRenderedPaintWhenItShows)
{
    // The fade case needs animations to run; the ManualClock then drives them step by step.
    PlatformUI::setAnimationsEnabled(true);
    // Declared before the cases because the fade lambda captures it by reference.
    ManualClock clock;
    struct Case {
        const char* name;
        std::function<void(QWidget* screen)> render;
    };
    const QList<Case> cases = {
        { "a fade of the screen",
            [&clock](QWidget* screen) {
                // Fades from alpha 0 to 1 over 300 ms. The repaint at the halfway point makes the
                // screen render through the fade while the panel is still hidden. The last advance
                // covers the remaining 150 ms plus one frame interval so the final frame lands.
                ViewLayer::setAlpha(screen, 0);
                ViewLayer::fade(screen, 1, 300);
                clock.advance(150);
                screen->repaint();
                clock.advance(150 + Animation::kFrameIntervalMs);
            } },
        { "a snapshot of the window", [](QWidget* screen) { screen->window()->grab(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen for each case, so no case reuses cells that an earlier case made.
        auto* screen = new QWidget(host->view());
        screen->setGeometry(host->view()->rect());
        screen->show();
        auto* panel = new QWidget(screen);
        // Hidden before the list exists, so the list is created and resized entirely while hidden.
        panel->hide();
        Swatches swatches;
        auto* list = new CollectionView(CollectionView::ScrollDirection::Vertical, panel);
        list->setFrameShape(QFrame::NoFrame);
        list->registerClass<SwatchCell>();
        list->setDataSource(&swatches);
        list->setDelegate(&swatches);
        panel->setGeometry(0, 100, 380, 100);
        list->setGeometry(panel->rect());

        // The render happens while the panel is still hidden. That is when the pending resize is
        // delivered and the cells are made.
        c.render(screen);
        panel->show();
        // The cell centres: the first spans x 0..80, so its centre is 40; the last spans 300..380,
        // so its centre is 340.
        const QPoint firstCell = panel->mapTo(window.get(), QPoint(40, 20));
        const QPoint lastCell = panel->mapTo(window.get(), QPoint(340, 20));
        EXPECT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) {
            return windowPixel(pixels, window.get(), firstCell) == Qt::red && windowPixel(pixels, window.get(), lastCell) == Qt::red;
        }));
        // Deleted here, before swatches leaves scope, so the list goes before its data source and
        // delegate do.
        delete screen;
    }
}

TEST_F(ListPaintTest, CellsAndTheirLabelsPaintTheirPaletteColours)
{
    Swatches swatches;
    swatches.palettes = true;
    auto* list = new CollectionView(CollectionView::ScrollDirection::Vertical, host->view());
    list->setFrameShape(QFrame::NoFrame);
    // Matches the palettes flag set on swatches above.
    list->registerClass<PaletteCell>();
    list->setDataSource(&swatches);
    list->setDelegate(&swatches);
    list->setGeometry(0, 100, 380, 100);
    list->show();
    // Forces layout now, so cellForItem can return the first cell at once.
    list->layoutIfNeeded();
    // Gives null if there is no cell or it is not a PaletteCell, which the ASSERT catches.
    auto* cell = qobject_cast<PaletteCell*>(list->cellForItem({ 0, 0 }));
    ASSERT_TRUE(cell);
    const auto at = [&](QWidget* view, QPoint point) { return view->mapTo(window.get(), point); };
    const auto hasGreen = [&](const QImage& pixels) {
        // Scans the whole 40x40 text label, because the exact pixels covered by the glyph are not
        // fixed. The thresholds accept a mostly green pixel rather than exact green.
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 40; ++y) {
                const QColor colour = windowPixel(pixels, window.get(), at(cell->text, { x, y }));
                if (colour.green() > 200 && colour.red() < 60 && colour.blue() < 60)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) {
        // Point (1,1) lies in the text label, which does not fill its background, so the cell's
        // red should show there; (20,20) is the centre of the blue label.
        return windowPixel(pixels, window.get(), at(cell->text, { 1, 1 })) == Qt::red
            && windowPixel(pixels, window.get(), at(cell->background, { 20, 20 })) == Qt::blue && hasGreen(pixels);
    })) << "the cell's, the label's background and the label's text colours";
}

} // namespace

} // namespace moxsdk

#include "ListPaintTest.moc"
