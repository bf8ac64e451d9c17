/*
 * Checks Button against a host screen shown by the fixture, with the button placed at (20, 100)
 * and sized 120 by 60. One test walks the selected, enabled and pressed combinations and checks
 * which state results and which title and colours it shows. Another checks that a tap reaches the
 * clicked signal, the tap handler and UiInteractions with the tag and label, and that a disabled
 * button ignores taps. The last checks the stacked layout of an image above its title, its size
 * hint and the pixels drawn.
 */
#include "UiTestFixture.h"

#include "ReaderMoxSDK/platform/ui/UiInteractions.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QSignalSpy>

namespace moxsdk {

namespace {

using State = Button::State;

// A 20 by 20 pixmap by default; the layout test asks for 24 by 24.
QPixmap filled(const QColor& color, QSize size = QSize(20, 20))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

class ButtonTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        host = showHostScreen();
        button = new Button(host->view());
        button->setGeometry(20, 100, 120, 60);
        button->show();
    }

    ViewController* host = nullptr;
    Button* button = nullptr;
};

// Which value a button shows in each state, and where a missing one comes from.
TEST_F(ButtonTest, ShowsTheValuesOfItsStateOrFallsBack)
{
    // Titles are set for all four states, title colours only for Normal and Selected, and a
    // background only for Normal, so the table can show the fallbacks.
    button->setTitle(QStringLiteral("正常"));
    button->setTitleColor(Qt::black);
    button->setTitle(QStringLiteral("按下"), State::Highlighted);
    button->setTitle(QStringLiteral("选中"), State::Selected);
    button->setTitleColor(Qt::red, State::Selected);
    button->setTitle(QStringLiteral("禁用"), State::Disabled);
    button->setBackgroundColor(Qt::white);

    struct Case {
        const char* name;
        bool selected;
        bool enabled;
        bool pressed;
        State state;
        QString title;
        QColor titleColor;
    };
    // Highlighted has no colour of its own, so "pressed while selected" expects Selected's red,
    // while "disabled while selected" expects Normal's black.
    const Case cases[] = {
        { "normal", false, true, false, State::Normal, QStringLiteral("正常"), Qt::black },
        { "pressed", false, true, true, State::Highlighted, QStringLiteral("按下"), Qt::black },
        { "selected", true, true, false, State::Selected, QStringLiteral("选中"), Qt::red },
        { "pressed while selected", true, true, true, State::Highlighted, QStringLiteral("按下"), Qt::red },
        { "disabled", false, false, false, State::Disabled, QStringLiteral("禁用"), Qt::black },
        { "disabled while selected", true, false, false, State::Disabled, QStringLiteral("禁用"), Qt::black },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->setSelected(c.selected);
        button->setEnabled(c.enabled);
        // The press is held through the checks and released below, so the next case starts
        // unpressed.
        if (c.pressed)
            QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_EQ(button->state(), c.state);
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_EQ(button->currentTitleColor(), c.titleColor);
        EXPECT_EQ(button->currentBackgroundColor(), QColor(Qt::white)) << "only the normal background is set";
        if (c.pressed)
            QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }
}

TEST_F(ButtonTest, ATapReportsToSignalClosureAndListenersWithItsTag)
{
    button->setTitle(QStringLiteral("上一章"));
    button->setTag(101);
    QSignalSpy clicked(button, &Button::clicked);
    // UiInteractions reports every tap with the widget and a label, which the test reads as
    // arguments 0 and 1.
    QSignalSpy reported(&UiInteractions::shared(), &UiInteractions::elementClicked);
    QList<int> tags;
    // The handler receives the button itself, so it can read the tag without capturing the button.
    button->setTapHandler([&](Button* sender) { tags.append(sender->tag()); });

    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(tags, QList<int> { 101 });
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported[0][0].value<QWidget*>(), button);
    EXPECT_EQ(reported[0][1].toString(), QStringLiteral("上一章"));
    EXPECT_FALSE(button->hasFocus()) << "a phone button takes no focus";
    EXPECT_FALSE(button->isSelected()) << "a tap does not select; the screen decides";

    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(clicked.count(), 1) << "a disabled button takes no taps";
    EXPECT_EQ(reported.count(), 1);

    // An image-only button reports its accessible name.
    button->setEnabled(true);
    // With no title, the label reported for a tap comes from the accessible name.
    button->setTitle({});
    button->setAccessibleName(QStringLiteral("返回"));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_EQ(reported.count(), 2);
    EXPECT_EQ(reported[1][1].toString(), QStringLiteral("返回"));
}

TEST_F(ButtonTest, ImageAboveTitleStacksThemWithTheSpacing)
{
    button->setTitle(QStringLiteral("目录"));
    button->setTitleColor(Qt::black);
    button->setImage(filled(Qt::red, QSize(24, 24)));
    button->setImage(filled(Qt::blue, QSize(24, 24)), State::Selected);
    button->setImagePosition(Button::ImagePosition::Above);
    button->setImageTitleSpacing(5);
    // The expected height is image plus spacing plus one line of text; with a title 17 px high
    // that is 24 + 5 + 17 = 46.
    const int titleHeight = button->fontMetrics().size(Qt::TextSingleLine, QStringLiteral("目录")).height();
    EXPECT_EQ(button->sizeHint().height(), 24 + 5 + titleHeight);
    // Widened to at least 80 px, so a point 20 px left of centre lies inside the button but
    // outside the 24 px image.
    button->resize(button->sizeHint().expandedTo(QSize(80, 0)));

    const QImage image = button->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Converts logical coordinates to device pixels, so the checks hold on high-density screens.
    auto pixel = [&](int x, int y) { return image.pixelColor(QPointF(QPointF(x, y) * ratio).toPoint()); };
    const int middle = button->width() / 2;
    // y = 12 is the vertical middle of the 24 px image at the top.
    EXPECT_EQ(pixel(middle, 12), QColor(Qt::red)) << "the image sits at the top, centred";
    EXPECT_NE(pixel(middle - 20, 12), QColor(Qt::red));
    bool textBelow = false;
    // Scans the row at the title's middle height for any dark pixel, which means text is drawn
    // there.
    for (int x = 0; x < button->width(); ++x)
        textBelow = textBelow || pixel(x, 24 + 5 + titleHeight / 2).lightness() < 128;
    EXPECT_TRUE(textBelow) << "the title is drawn below the image";

    button->setSelected(true);
    // Once selected, the Selected image, which is blue, replaces the red one.
    EXPECT_EQ(button->grab().toImage().pixelColor(QPointF(QPointF(middle, 12) * ratio).toPoint()), QColor(Qt::blue));
}

} // namespace

} // namespace moxsdk
