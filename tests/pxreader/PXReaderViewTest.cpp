/*
 * Drives PXReaderView on hand-built pages and checks what it puts in its bitmap and around itself:
 * the selection fill under the text, the configuration snapshot a draw takes, long-press reports,
 * placeholder and paragraph-tail widgets, on-screen repaint, and teardown with a draw pending. The
 * fixture renders through FixedMetricTextBackend onto a single ManualQueue wrapped in a render
 * pool, so a draw runs only when the test calls render->runAll. draw() drains the main queue
 * first, which lets the draw take its snapshot and reach the render queue, then runs it, then
 * drains again so the finished bitmap lands on the layer.
 */
#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"
#include "ReaderMoxSDK/pxreader/PXReaderView.h"

#include "ManualQueue.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/text/FixedMetricTextBackend.h"
#include "ReaderMoxSDK/platform/ui/LongPressGestureRecognizer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace moxsdk {

namespace {

// Hand-made pages of 10-point lines drawn with fixed metrics, on a render
// queue the test runs by hand.
class PXReaderViewTest : public ::testing::Test {
protected:
    // A 100 by 200 text area, a 10-pixel body font, and red as the selection colour the pixel
    // checks look for.
    PXReaderViewTest()
    {
        config->textSize = QSizeF(100, 200);
        config->mainBody.font.setPixelSize(10);
        config->paragraphSelectedColor = Qt::red;
    }

    // Each line is 100 wide and 10 high at y; content runs from prefixStart to glyphWidth, so (20,
    // 80) gives the fill rectangle x 20, width 60 in the first test.
    PXLinePtr textLine(qreal y, qreal glyphWidth, PXLineEndType endType, qreal prefixStart = 0,
        const QString& text = QStringLiteral("abcd"))
    {
        auto line = std::make_shared<PXLine>(TextRange { 0, text.size() }, text, 10, 2, glyphWidth, prefixStart,
            endType, config->mainBody.style, PXLineType::content);
        line->frame = QRectF(0, y, 100, 10);
        return line;
    }

    static PXReaderParagraphInfoPtr part(QList<PXLinePtr> lines, bool canSelected = true)
    {
        auto info = std::make_shared<PXReaderParagraphInfo>();
        info->lines = lines;
        info->canSelected = canSelected;
        // The part's frame runs from its first line's top to its last line's bottom, e.g. lines at
        // 0, 20 and 40 give y 0, height 50; an empty list is not allowed because first() is read.
        info->frame = QRectF(0, lines.first()->frame.top(), 100, lines.last()->frame.bottom() - lines.first()->frame.top());
        return info;
    }

    PXReaderSegmentPtr page(QList<PXLinePtr> lines, QList<PXReaderParagraphInfoPtr> parts,
        std::optional<PXReaderPlaceholderList> placeholders = std::nullopt)
    {
        auto segment = std::make_shared<PXReaderSegment>(0, config, std::move(placeholders));
        segment->lines = std::move(lines);
        segment->paragraphInfos = std::move(parts);
        return segment;
    }

    // One selected paragraph of one line, its glyphs 40 wide, ending at 50.
    PXReaderSegmentPtr selectedLinePage()
    {
        const QList<PXLinePtr> lines { textLine(0, 50, PXLineEndType::paragraph) };
        auto segment = page(lines, { part(lines) });
        segment->paragraphInfos.first()->setSelected(true);
        return segment;
    }

    std::unique_ptr<PXReaderView> makeView(const PXReaderSegmentPtr& segment)
    {
        // The backend and pool are set before anything runs on the main queue, so the view's first
        // draw already uses them.
        std::unique_ptr<PXReaderView> view(PXReaderView::view(segment));
        view->setTextBackend(std::make_shared<FixedMetricTextBackend>());
        view->layer().setRenderQueuePool(pool);
        return view;
    }

    // Runs the view's pending draw through to its installed bitmap.
    void draw()
    {
        drainMainQueue();
        render->runAll();
        drainMainQueue();
    }

    static bool isBlank(const QImage& image)
    {
        // A null image does not count as blank, so a "draws nothing" check still needs the draw to
        // have installed a bitmap whose every byte is zero.
        return !image.isNull()
            && std::all_of(image.constBits(), image.constBits() + image.sizeInBytes(), [](uchar byte) { return byte == 0; });
    }

    // What the user sees: the window's pixels as the event loop last painted
    // them, read from the screen (grabbing the widget would paint it anew).
    static QColor onScreen(QWidget& window, QPoint point)
    {
        // Reads one pixel of the window from the screen at the given point.
        return window.screen()->grabWindow(window.winId(), point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
    }

    static QColor pixelAt(const PXReaderView& view, QPointF point)
    {
        auto& image = const_cast<PXReaderView&>(view).layer().contents();
        // The bitmap is in device pixels, so a logical point is scaled by its ratio; at ratio 2,
        // (45, 5) reads pixel (90, 10).
        const qreal scale = image.devicePixelRatio();
        return image.pixelColor((point * scale).toPoint());
    }

    std::shared_ptr<PXReaderConfig> config = std::make_shared<PXReaderConfig>();
    std::shared_ptr<ManualQueue> render = std::make_shared<ManualQueue>();
    std::shared_ptr<RGRenderQueuePool> pool = std::make_shared<RGRenderQueuePool>(
        std::vector<std::shared_ptr<DispatchQueue>> { render });
};

TEST_F(PXReaderViewTest, SelectionFillCoversExactlyTheSelectedPartsLines)
{
    // Transparent text leaves only the fill in the bitmap, so each pixel is either red or
    // transparent.
    config->mainBody.textColor = Qt::transparent; // the fill alone
    const QList<PXLinePtr> selected { textLine(0, 80, PXLineEndType::line, 20), textLine(20, 90, PXLineEndType::line),
        textLine(40, 50, PXLineEndType::paragraph) };
    const QList<PXLinePtr> other { textLine(60, 70, PXLineEndType::line), textLine(80, 60, PXLineEndType::paragraph) };
    auto segment = page(selected + other, { part(selected), part(other) });
    segment->paragraphInfos.first()->setSelected(true);
    auto view = makeView(segment);
    draw();

    const QImage& image = view->layer().contents();
    ASSERT_FALSE(image.isNull());
    // One rectangle for each selected line, from its prefixStart to its glyphWidth; the other
    // part's lines must stay transparent.
    const std::vector<QRectF> fills { QRectF(20, 0, 60, 10), QRectF(0, 20, 90, 10), QRectF(0, 40, 50, 10) };
    const qreal scale = image.devicePixelRatio();
    int mismatches = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each device pixel is sampled at its centre in logical coordinates, so pixels at a
            // rectangle's edge fall clearly in or out.
            const QPointF point((x + 0.5) / scale, (y + 0.5) / scale);
            const bool inFill = std::any_of(fills.begin(), fills.end(), [&](const QRectF& r) { return r.contains(point); });
            mismatches += image.pixelColor(x, y) != (inFill ? QColor(Qt::red) : QColor(Qt::transparent));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(PXReaderViewTest, TextStandsOnTopOfTheFill)
{
    auto segment = selectedLinePage();
    auto view = makeView(segment);
    draw();
    // The glyphs cover 0 to 40 and the fill runs on to 50, so 45 shows bare fill and 55 lies past
    // the line's content.
    EXPECT_EQ(pixelAt(*view, QPointF(15, 5)), QColor(Qt::black)) << "a glyph over the fill";
    EXPECT_EQ(pixelAt(*view, QPointF(45, 5)), QColor(Qt::red)) << "the fill after the last glyph";
    EXPECT_EQ(pixelAt(*view, QPointF(55, 5)), QColor(Qt::transparent));

    // Deselecting and redrawing takes the fill away.
    segment->paragraphInfos.first()->setSelected(false);
    // Deselecting alone does not redraw; renderParagraphMessage asks for a new draw.
    view->renderParagraphMessage();
    draw();
    EXPECT_EQ(pixelAt(*view, QPointF(45, 5)), QColor(Qt::transparent));
}

TEST_F(PXReaderViewTest, PageWithoutConfigurationOrTextDrawsNothing)
{
    auto segment = selectedLinePage();
    auto view = makeView(segment);
    // With the fixture's pointer gone, the draw still installs a bitmap, but every byte of it is
    // zero.
    config.reset();
    draw();
    EXPECT_TRUE(isBlank(view->layer().contents()));
}

TEST_F(PXReaderViewTest, ConfigurationChangedAfterTheDrawStartedDoesNotReachIt)
{
    auto segment = selectedLinePage();
    auto view = makeView(segment);
    // The colour change and the deselection both come after the snapshot, so the running draw
    // still fills in red.
    drainMainQueue(); // the draw has taken its snapshot
    config->paragraphSelectedColor = Qt::green;
    segment->paragraphInfos.first()->setSelected(false);
    render->runAll();
    drainMainQueue();
    EXPECT_EQ(pixelAt(*view, QPointF(45, 5)), QColor(Qt::red));
}

TEST_F(PXReaderViewTest, LongPressReportsTheSelectablePartsUnderTheFinger)
{
    const QList<PXLinePtr> first { textLine(0, 80, PXLineEndType::paragraph) };
    const QList<PXLinePtr> touching { textLine(10, 80, PXLineEndType::paragraph) };
    const QList<PXLinePtr> locked { textLine(30, 80, PXLineEndType::paragraph) };
    // The parts cover 0–10, 10–20 and 30–40, the last one not selectable.
    auto segment = page(first + touching + locked, { part(first), part(touching), part(locked, false) });
    struct Case {
        QPointF at;
        int reportedPart; // -1: nothing
    };
    // A part's bottom edge belongs to the part below it.
    for (const Case& c : std::vector<Case> { { { 50, 5 }, 0 }, { { 50, 10 }, 1 }, { { 50, 35 }, -1 }, { { 50, 20 }, -1 },
             { { 50, 150 }, -1 }, { { 100, 5 }, -1 } }) {
        auto view = makeView(segment);
        // A zero press duration lets the gesture begin as soon as the events are processed.
        view->longPress()->setMinimumPressDuration(0);
        std::vector<PXReaderParagraphInfoPtr> reports;
        view->setParagraphSelected([&reports, &view](const PXReaderParagraphInfoPtr& info, PXReaderView& from) {
            EXPECT_EQ(&from, view.get());
            reports.push_back(info);
        });
        const auto send = [&](QEvent::Type type, QPointF at) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.get(), &event);
        };
        send(QEvent::MouseButtonPress, c.at);
        ASSERT_TRUE(waitFor([&] { return view->longPress()->state() == LongPressGestureRecognizer::State::Began; }));
        send(QEvent::MouseMove, c.at + QPointF(0, 1));
        send(QEvent::MouseButtonRelease, c.at + QPointF(0, 1));
        if (c.reportedPart < 0) {
            EXPECT_TRUE(reports.empty()) << c.at.y();
        } else {
            ASSERT_EQ(reports.size(), 1u) << c.at.y();
            EXPECT_EQ(reports.front(), segment->paragraphInfos.at(c.reportedPart));
        }
        // The callback only reports a part; selecting it is left to the caller.
        EXPECT_FALSE(segment->paragraphInfos.first()->isSelected()) << "the view never selects by itself";
    }
}

TEST_F(PXReaderViewTest, PlaceholderViewsSitInTheReservedSlots)
{
    std::vector<PXReaderPlaceholder*> asked;
    // The factory records each placeholder it is asked for and returns a widget at the
    // placeholder's y and height.
    const auto slot = [&asked](PXReaderPlaceholder& placeholder) -> QWidget* {
        asked.push_back(&placeholder);
        // The host's factory reads which side of a curled page it fills.
        EXPECT_TRUE(placeholder.readerView && placeholder.readerView->isBackground());
        auto* widget = new QWidget;
        widget->setGeometry(QRectF(0, placeholder.y, 100, placeholder.height).toRect());
        return widget;
    };
    const auto slotList = [&](bool withEmptyOnes) {
        PXReaderPlaceholderList list { std::make_shared<PXReaderPlaceholder>(0, 50, slot),
            std::make_shared<PXReaderPlaceholder>(120, 30, slot) };
        if (withEmptyOnes) {
            // Neither a placeholder without a factory nor one whose factory returns null adds a
            // widget, so only two children appear.
            list.append(std::make_shared<PXReaderPlaceholder>(160, 10, nullptr));
            list.append(std::make_shared<PXReaderPlaceholder>(170, 10, [](PXReaderPlaceholder&) { return nullptr; }));
        }
        return list;
    };
    auto first = page({}, {}, slotList(false));
    auto second = page({}, {}, slotList(true));
    auto view = makeView(first);
    view->setBackground(true);
    // Placement waits for the next main-queue turn.
    EXPECT_TRUE(view->findChildren<QWidget*>().isEmpty()) << "placed on the next turn, not at once";

    // Switching pages before that turn places only the new page's widgets, binds only its
    // placeholders to the view, and leaves the first page's unbound.
    view->setContextData(second); // twice in a row: only the second page's views
    drainMainQueue();
    EXPECT_EQ(asked.size(), 2u);
    auto children = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, 100, 50));
    EXPECT_EQ(children[1]->geometry(), QRect(0, 120, 100, 30));
    for (const auto& placeholder : *second->placeholders)
        EXPECT_EQ(placeholder->readerView, view.get());
    EXPECT_EQ(first->placeholders->first()->readerView, nullptr);

    const QPointer<QWidget> old = children[0];
    // The old page's widgets are hidden at once and removed through deferred deletion, which the
    // posted DeferredDelete events then carry out.
    view->setContextData(page({}, {}));
    EXPECT_FALSE(old->isVisible()) << "the old page's views go at once";
    drainMainQueue();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
}

TEST_F(PXReaderViewTest, TailViewsFollowEachParagraphsLastLine)
{
    const QList<PXLinePtr> a { textLine(0, 100, PXLineEndType::line), textLine(20, 40, PXLineEndType::paragraph) };
    const QList<PXLinePtr> b { textLine(40, 70, PXLineEndType::paragraph) };
    const QList<PXLinePtr> continued { textLine(60, 100, PXLineEndType::line) };
    const auto spacer = std::make_shared<PXLine>(10, PXLineType::space);
    // The leading spacer belongs to no part, and the continued part ends with a line end rather
    // than a paragraph end.
    auto segment = page(QList<PXLinePtr> { spacer } + a + b + continued, { part(a), part(b), part(continued) });

    QWidget container;
    auto view = makeView(segment);
    view->setParent(&container);
    // Tails are children of the container, so their geometry includes the view's offset of (10,
    // 20).
    view->move(10, 20);
    std::vector<std::pair<PXReaderParagraphInfoPtr, QRectF>> asked;
    view->setParagraphTailView([&](const PXReaderParagraphInfoPtr& info, QRectF lastLine) -> QWidget* {
        asked.emplace_back(info, lastLine);
        auto* tail = new QWidget;
        if (info == segment->paragraphInfos.at(1))
            tail->resize(20, 16);
        else {
            tail->resize(0, 0);
            tail->hide();
        }
        return tail;
    });
    view->renderParagraphMessage();
    drainMainQueue();

    ASSERT_EQ(asked.size(), 2u) << "a part that goes on on the next page gets no tail here";
    EXPECT_EQ(asked[0].first, segment->paragraphInfos.at(0));
    EXPECT_EQ(asked[0].second, a.last()->frame);
    const auto tails = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(tails.size(), 3); // the page view and two tails
    // Part a's last line ends at 40 at y 20, so a zero-size tail becomes 10 by 10 at (10 + 40, 20
    // + 20).
    EXPECT_EQ(tails[1]->geometry(), QRect(10 + 40, 20 + 20, 10, 10)) << "a zero size becomes a square of the line's height";
    // Part b's line ends at 70 at y 40, and a 16-high tail centred on the 10-high line starts at
    // 40 + 5 − 8 = 37, plus the offset 20.
    EXPECT_EQ(tails[2]->geometry(), QRect(10 + 70, 20 + 40 + 5 - 8, 20, 16)) << "centred on the line, after its glyphs";
    EXPECT_TRUE(tails[1]->isHidden()) << "a tail its factory hid stays hidden";
    EXPECT_TRUE(tails[2]->isVisibleTo(&container));

    // Placing again removes the old tails first.
    const QPointer<QWidget> oldTail = tails[1];
    // A second placement deletes the earlier tails, so the container still holds the view and two
    // tails.
    view->renderParagraphMessage();
    drainMainQueue();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldTail.isNull());
    EXPECT_EQ(container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 3);

    // Without a superview there is nowhere to put a tail.
    view->setParent(nullptr);
    asked.clear();
    view->renderParagraphMessage();
    drainMainQueue();
    EXPECT_TRUE(asked.empty());
}

TEST_F(PXReaderViewTest, SpacerOnlyPageDrawsNothingAndGetsNoTails)
{
    // A page holding only a spacer, with no parts.
    auto segment = page({ std::make_shared<PXLine>(50, PXLineType::space) }, {});
    QWidget container;
    auto view = makeView(segment);
    view->setParent(&container);
    int asked = 0;
    view->setParagraphTailView([&asked](const PXReaderParagraphInfoPtr&, QRectF) -> QWidget* {
        ++asked;
        return nullptr;
    });
    view->renderParagraphMessage();
    draw();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(isBlank(view->layer().contents()));
}

TEST_F(PXReaderViewTest, ShownPageRepaintsWhenItsBitmapArrives)
{
    const QPoint glyph(15, 5);
    const QPoint paper(60, 100);
    auto view = makeView(page({ textLine(0, 50, PXLineEndType::paragraph) }, {}));
    view->setBackgroundColor(Qt::white);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Showing the view has queued exactly one draw that has not run, so the glyph pixel is not
    // black yet.
    ASSERT_EQ(render->pending(), 1u) << "the page's first bitmap is still on its way";
    EXPECT_NE(onScreen(*view, glyph), QColor(Qt::black));

    draw();
    // Running the draw is enough for the screen to change; the test forces no repaint.
    EXPECT_TRUE(waitFor([&] { return onScreen(*view, glyph) == QColor(Qt::black); }, 1000))
        << "a freshly shown page shows its text once drawn";
    EXPECT_EQ(onScreen(*view, paper), QColor(Qt::white));

    // A theme change redraws the page in new colours.
    config->mainBody.textColor = Qt::yellow;
    view->setBackgroundColor(Qt::darkBlue);
    view->renderParagraphMessage();
    draw();
    EXPECT_TRUE(waitFor([&] { return onScreen(*view, glyph) == QColor(Qt::yellow); }, 1000));
    EXPECT_EQ(onScreen(*view, paper), QColor(Qt::darkBlue));
}

TEST_F(PXReaderViewTest, ViewDestroyedWithItsDrawPendingIsSafe)
{
    auto view = makeView(selectedLinePage());
    drainMainQueue();
    ASSERT_EQ(render->pending(), 1u);
    // Destroying the view before its draw runs must not touch it; runAll still empties the queue.
    view.reset();
    render->runAll(); // the draw finds itself cancelled and draws nothing
    drainMainQueue();
    EXPECT_EQ(render->pending(), 0u);
}

TEST_F(PXReaderViewTest, BackgroundColourIsStoredAndReachesTheLayerWhenDrawn)
{
    auto view = makeView(page({}, {}));
    // The colour is stored on the view at once but reaches the layer only when a draw installs its
    // bitmap.
    view->setBackgroundColor(Qt::blue);
    EXPECT_EQ(view->backgroundColor(), QColor(Qt::blue));
    EXPECT_NE(view->layer().backgroundColor(), std::optional<QColor>(Qt::blue));
    draw();
    EXPECT_EQ(view->layer().backgroundColor(), std::optional<QColor>(Qt::blue));
    EXPECT_EQ(view->layer().contentsScale(), view->layer().scale());
    EXPECT_FALSE(view->layer().isOpaque());
}

} // namespace

} // namespace moxsdk
