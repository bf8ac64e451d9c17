/*
 * Checks how a ScrollView shares a gesture with child controls. A drag that starts on a Button or
 * on a Carousel moves the list vertically without clicking or selecting, a sideways drag pages the
 * carousel, and a tap still clicks or selects. Banners is both the carousel's data source and its
 * delegate and records selections. The fixture builds a fresh list for each test with animations
 * off, so offsets are final as soon as a drag ends.
 */
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/Carousel.h"

#include "SyntheticMouse.h"

#include <QTest>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

class Banners : public QObject, public CarouselDataSource, public CarouselDelegate {
    Q_OBJECT
public:
    QList<int> selected;
    // Three items, each a plain ReusableView dequeued under the "cell" identifier registered in
    // SetUp.
    int numberOfItems(Carousel*) override { return 3; }
    ReusableView* cellForItem(Carousel* carousel, int) override { return carousel->dequeueReusableCell("cell"); }
    void didSelectItem(Carousel*, int index) override { selected.append(index); }
};

// A long list holding a button and a banner carousel, as the store front's
// sections do.
class DragHandOffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With animations off, scroll offsets are final right after the drag; TearDown turns them
        // back on for later tests.
        PlatformUI::setAnimationsEnabled(false);
        list.resize(375, 600);
        // 3000 points of content in a 600-point view leaves room to scroll down.
        list.setContentSize({ 375, 3000 });
        button = new Button(list.viewport());
        button->setTitle(QStringLiteral("换一换"));
        button->setGeometry(0, 0, 375, 100);
        QObject::connect(button, &Button::clicked, button, [this] { ++clicks; });
        carousel = new Carousel(list.viewport());
        carousel->registerClass("cell", [] { return new ReusableView; });
        carousel->setGeometry(0, 200, 375, 130);
        carousel->setDataSource(&banners);
        carousel->setDelegate(&banners);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    void TearDown() override { PlatformUI::setAnimationsEnabled(true); }

    Banners banners;
    ScrollView list;
    Button* button = nullptr;
    Carousel* carousel = nullptr;
    int clicks = 0;
};

TEST_F(DragHandOffTest, DragsStartingOnButtonsAndBannersScrollTheListAndTapNothing)
{
    struct Case {
        const char* name;
        QPointF from;
        QPointF to;
        qreal listOffset;
        int clicks;
        QList<int> selected;
        int bannerIndex;
    };
    // For example, "drag up on the button" goes from y 60 to y 10, so the list scrolls 50. The
    // banner drag goes from y 300 to 220 and scrolls 80 despite a 5-point sideways drift. A
    // 100-point leftward drag with 2 points of vertical movement pages the carousel to index 1.
    const Case cases[] = {
        { "drag up on the button", { 180, 60 }, { 180, 10 }, 50, 0, {}, 0 },
        { "tap on the button", { 180, 60 }, { 180, 60 }, 0, 1, {}, 0 },
        { "drag up on the banner", { 180, 300 }, { 185, 220 }, 80, 0, {}, 0 },
        { "drag sideways on the banner", { 300, 260 }, { 200, 262 }, 0, 0, {}, 1 },
        { "tap on the banner", { 180, 260 }, { 180, 260 }, 0, 0, { 0 }, 0 },
    };
    // Each case resets the list offset, the carousel page and both counters, so the cases do not
    // depend on one another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.setContentOffset({ 0, 0 });
        carousel->scrollToItem(0, false);
        clicks = 0;
        banners.selected.clear();
        SyntheticMouse mouse(&list);
        mouse.drag(c.from, c.to, 5);
        EXPECT_EQ(list.contentOffset().y(), c.listOffset);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(banners.selected, c.selected);
        EXPECT_EQ(carousel->currentIndex(), c.bannerIndex);
        // Whichever view takes the gesture, the button must not be left looking pressed.
        EXPECT_FALSE(button->isDown());
    }
}

} // namespace

} // namespace moxsdk

#include "DragHandOffTest.moc"
