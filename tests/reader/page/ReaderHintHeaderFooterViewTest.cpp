/*
 * Tests the reader's header and footer hint view and its battery glyph. The fixture writes a BAT0
 * entry with a type and a capacity file into a temporary power-supply directory, and hands that
 * directory to a Battery whose monitoring is on. It also drives time through a ManualClock, so
 * refresh ticks fire only when a test advances the clock. Each view comes from makeView at
 * 375×812, the size the layout test's expected positions assume. The tests cover the half-second
 * refresh of time and level, an unknown level, the life of the refresh timer, rendering, band
 * layout and the glyph's fill rectangle.
 */
#include "ReaderMoxSDK/reader/page/BatteryView.h"
#include "ReaderMoxSDK/reader/page/ReaderHintHeaderFooterView.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ManualClock.h"
#include "ReaderMoxSDK/platform/foundation/Battery.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

namespace {

// A header and footer of a page's size over a battery the test sets, on a
// clock the test steps.
class ReaderHintHeaderFooterViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starting 300 ms before the minute turns lets a 400 ms step cross the minute while no
        // tick has fired, so a label still at "09:05" shows the label waits for the tick rather
        // than reading the clock.
        clock.setCurrentDateTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 59, 700)));
        // The Battery below reads this directory as its power-supply root, so BAT0 must exist
        // before the attribute files are written into it.
        QDir().mkpath(m_power.filePath(QStringLiteral("BAT0")));
        writeSupply("type", "Battery");
        setCapacity("57");
        // Monitoring is on before any view is made, so the view's first read sees 57; the
        // unknown-level test turns it off before makeView to get -1 instead.
        battery.setMonitoringEnabled(true);
    }

    void writeSupply(const char* name, const QByteArray& value)
    {
        // Truncate matters when a shorter value replaces a longer one; the ASSERT only returns
        // from this helper, not from the test.
        QFile file(m_power.filePath(QStringLiteral("BAT0/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(value + '\n');
    }
    void setCapacity(const QByteArray& percent) { writeSupply("capacity", percent); }

    std::unique_ptr<ReaderHintHeaderFooterView> makeView()
    {
        std::unique_ptr<ReaderHintHeaderFooterView> view(BaseView::make<ReaderHintHeaderFooterView>(battery));
        view->setGeometry(0, 0, 375, 812);
        return view;
    }

    static QColor textColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

    ManualClock clock;
    QTemporaryDir m_power;
    // Members initialise in declaration order, so m_power exists, and its path is valid, before
    // battery is built from it.
    Battery battery { m_power.path() };
};

TEST_F(ReaderHintHeaderFooterViewTest, ClockAndBatteryRefreshEveryHalfSecond)
{
    const auto view = makeView();
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("09:05"));
    // A capacity of "57" reaches the glyph as the fraction 0.57.
    EXPECT_DOUBLE_EQ(view->ivBattery()->level(), 0.57f);

    setCapacity("20");
    clock.advance(400);
    // At 400 ms the wall clock reads 09:06:00.100, but no 500 ms tick has fired yet, so both
    // values are still the old ones.
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("09:05")) << "not yet due";
    EXPECT_DOUBLE_EQ(view->ivBattery()->level(), 0.57f);
    clock.advance(100);
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("09:06"));
    EXPECT_DOUBLE_EQ(view->ivBattery()->level(), 0.2f);

    // The user sets the device's clock: the next tick shows it.
    clock.setCurrentDateTime(QDateTime(QDate(2026, 12, 14), QTime(21, 30)));
    // Exactly one period after the last tick, so the next tick picks up the changed clock.
    clock.advance(500);
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("21:30"));
}

TEST_F(ReaderHintHeaderFooterViewTest, UnknownBatteryLevelReachesTheGlyphUnchanged)
{
    battery.setMonitoringEnabled(false);
    const auto view = makeView();
    // With monitoring off, the level is -1, passed on without clamping.
    EXPECT_EQ(view->ivBattery()->level(), -1);
    // No render has sized the glyph yet, so it is given the 25×10 size render would use before its
    // fill is measured.
    view->ivBattery()->resize(25, 10);
    EXPECT_EQ(view->ivBattery()->fillFrame().width(), 0);
}

TEST_F(ReaderHintHeaderFooterViewTest, RefreshEndsWithTheView)
{
    // Counting relative to the starting value isolates the one timer the view adds.
    const size_t before = clock.activeTimers();
    auto view = makeView();
    EXPECT_EQ(clock.activeTimers(), before + 1);
    view.reset();
    EXPECT_EQ(clock.activeTimers(), before);
    // Two seconds spans four periods; a timer still registered would fire into the deleted view
    // here.
    clock.advance(2000); // nothing left to run into a released view
}

TEST_F(ReaderHintHeaderFooterViewTest, RenderColoursAndFillsTheLabels)
{
    const auto view = makeView();
    EXPECT_TRUE(view->titleLabel()->text().isEmpty());
    EXPECT_TRUE(view->offsetLabel()->text().isEmpty());
    EXPECT_TRUE(view->ivBattery()->image().isNull()) << "no glyph before the first render";

    const QColor tint = item(ReaderSkinType::night).textColor;
    view->render(tint, QStringLiteral("第一章 风起"), QStringLiteral("2 / 12"));
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("第一章 风起"));
    EXPECT_EQ(view->offsetLabel()->text(), QStringLiteral("2 / 12"));
    for (const QLabel* label : { view->titleLabel(), view->offsetLabel(), view->timeLabel() })
        EXPECT_EQ(textColor(label), tint);
    EXPECT_EQ(view->ivBattery()->fillColor(), tint);
    EXPECT_EQ(view->ivBattery()->size(), QSize(25, 10));

    // Passing nullopt clears both labels rather than leaving the last text.
    view->render(tint, std::nullopt, std::nullopt);
    EXPECT_TRUE(view->titleLabel()->text().isEmpty());
    EXPECT_TRUE(view->offsetLabel()->text().isEmpty());
    // From 09:05:59.700, a minute later is past 09:06:59, yet the label still shows 09:06, so
    // clearing the texts does not stop the clock refresh.
    clock.advance(60'000);
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("09:06")) << "the clock goes on";
}

TEST_F(ReaderHintHeaderFooterViewTest, BandsSitAboveAndBelowTheText)
{
    const auto view = makeView();
    view->render(Qt::black, QStringLiteral("书名"), QStringLiteral("1 / 3"));
    const QMarginsF insets = QHReadConfig::contentInsets();
    // The header band lies just above the content: its centre is half a header height above the
    // top inset.
    const qreal headerCenter = insets.top() - QHReadConfig::readHeaderViewHeight() / 2;
    // The footer band is measured from the view's bottom edge at 812.
    const qreal footerCenter = 812 - QHReadConfig::readFooterViewHeight() / 2;
    const auto centerY = [](const QWidget* w) { return w->geometry().top() + w->height() / 2.0; };

    EXPECT_EQ(view->titleLabel()->x(), 25);
    EXPECT_NEAR(centerY(view->titleLabel()), headerCenter, 1);
    EXPECT_EQ(view->offsetLabel()->x(), 25);
    EXPECT_NEAR(centerY(view->offsetLabel()), footerCenter, 1);
    // The glyph's right edge sits 25 in from the right, matching the 25 left margin of the labels.
    EXPECT_EQ(view->ivBattery()->geometry().right() + 1, 375 - 25);
    EXPECT_NEAR(centerY(view->ivBattery()), footerCenter, 1);
    // The time label ends 5 to the left of the battery glyph.
    EXPECT_EQ(view->timeLabel()->geometry().right() + 1, view->ivBattery()->x() - 5);
    EXPECT_NEAR(centerY(view->timeLabel()), footerCenter, 1);
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents)) << "taps reach the page";
}

TEST(BatteryViewTest, FillFollowsTheLevel)
{
    struct Case {
        qreal level;
        QSizeF size;
        QRectF fill;
    };
    // Worked rows: at 25×10 the fill starts at (1.12, 1.68) and is 7.28 high, with width 20 at
    // level 1, so 0.5 gives 10. A level of 1.3 is held at 20 and -1 gives 0. The 50×20 row doubles
    // every figure, so the fill scales with the glyph's size.
    const Case cases[] {
        { 0.5, { 25, 10 }, { 1.12, 1.68, 10, 7.28 } },
        { 1.0, { 25, 10 }, { 1.12, 1.68, 20, 7.28 } },
        { 1.3, { 25, 10 }, { 1.12, 1.68, 20, 7.28 } },
        { -1, { 25, 10 }, { 1.12, 1.68, 0, 7.28 } },
        { 0.5, { 50, 20 }, { 2.24, 3.36, 20, 14.56 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BatteryView battery(QRectF(QPointF(), c.size));
        battery.setLevel(c.level);
        const QRectF fill = battery.fillFrame();
        EXPECT_NEAR(fill.x(), c.fill.x(), 1e-9);
        EXPECT_NEAR(fill.y(), c.fill.y(), 1e-9);
        EXPECT_NEAR(fill.width(), c.fill.width(), 1e-9);
        EXPECT_NEAR(fill.height(), c.fill.height(), 1e-9);
    }
}

} // namespace

} // namespace moxsdk
