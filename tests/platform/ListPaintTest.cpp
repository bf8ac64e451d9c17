#include "ManualClock.h"
#include "UiTestFixture.h"
#include "WindowPixels.h"

#include "ui/Animation.h"
#include "ui/ViewLayer.h"
#include "ui/list/CollectionView.h"

#include <functional>
#include <QLabel>

namespace {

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

class Swatches : public QObject, public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    int numberOfItems(CollectionView*, int) override { return 4; }
    ReusableView* cellForItem(CollectionView* view, const IndexPath&) override
    {
        return view->dequeueReusableView<SwatchCell>();
    }
    QSizeF sizeForItem(CollectionView*, const IndexPath&) override { return QSizeF(80, 40); }
    QMarginsF insetForSection(CollectionView*, int) override { return QMarginsF(0, 0, 0, 0); }
    qreal minimumLineSpacing(CollectionView*, int) override { return 0; }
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
    PlatformUI::setAnimationsEnabled(true);
    ManualClock clock;
    struct Case {
        const char* name;
        std::function<void(QWidget* screen)> render;
    };
    const QList<Case> cases = {
        { "a fade of the screen",
            [&clock](QWidget* screen) {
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
        auto* screen = new QWidget(host->view());
        screen->setGeometry(host->view()->rect());
        screen->show();
        auto* panel = new QWidget(screen);
        panel->hide();
        Swatches swatches;
        auto* list = new CollectionView(CollectionView::ScrollDirection::Vertical, panel);
        list->setFrameShape(QFrame::NoFrame);
        list->registerClass<SwatchCell>();
        list->setDataSource(&swatches);
        list->setDelegate(&swatches);
        panel->setGeometry(0, 100, 380, 100);
        list->setGeometry(panel->rect());

        c.render(screen);
        panel->show();
        const QPoint firstCell = panel->mapTo(window.get(), QPoint(40, 20));
        const QPoint lastCell = panel->mapTo(window.get(), QPoint(340, 20));
        EXPECT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) {
            return windowPixel(pixels, window.get(), firstCell) == Qt::red && windowPixel(pixels, window.get(), lastCell) == Qt::red;
        }));
        delete screen;
    }
}

} // namespace

#include "ListPaintTest.moc"
