// The activity indicator and the failure toast as each screen shows them,
// with the local service holding the first answer back and then refusing it.
#include "KitFixture.h"

#include "ReaderMoxSDK/books/search/BookSearchViewController.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"

#include "ReaderMoxSDK/platform/ui/ActivityIndicatorView.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include <QImage>

namespace moxsdk {

namespace {

// One parameter row: a screen to open, the request path to delay and refuse there, and an optional
// search text.
struct ScreenCase {
    // Used both by PrintTo and by the test-name generator below, so it must be a valid gtest name.
    const char* name;
    // The address that brings the kit's stack up with the screen.
    const char* address;
    // The screen's first request, held back and refused.
    const char* faultPath;
    // Typed into the search field once the screen is up.
    const char* searchText = nullptr;

    // Makes gtest print a failing case by its name instead of the struct's raw bytes.
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenFeedbackTest : public KitFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Every visible widget of type T anywhere in the host's top-level window, not just under the
    // host view, because the indicator and toast sit on whichever screen the route pushed.
    template <class T>
    QList<T*> shown() const
    {
        QList<T*> found;
        for (T* widget : host->view()->window()->findChildren<T*>()) {
            if (widget->isVisible())
                found.append(widget);
        }
        return found;
    }

    // The lightest pixel of the toast's drawn text, as a user sees it.
    static int lightestText(ToastView* toast)
    {
        // grab() renders the toast as drawn; contentsRect() leaves out its margins, so only the
        // text area is scanned.
        const QImage image = toast->grab().toImage();
        const QRect text = toast->contentsRect();
        // Keeps the maximum HSL lightness (0 to 255) over the area; on a dark box only the text
        // can push it high. An empty rect returns 0.
        int lightest = 0;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x)
                lightest = std::max(lightest, image.pixelColor(x, y).lightness());
        }
        return lightest;
    }
};

TEST_P(ScreenFeedbackTest, TheIndicatorStandsCentredAndTheToastReadsLightOnDark)
{
    const ScreenCase& c = GetParam();
    // The 1500 ms delay leaves the indicator up long enough to be found and measured; then code 1
    // refuses the request with the message the toast must show.
    service.setFault({ { "path", c.faultPath }, { "delayMs", 1500 }, { "code", 1 }, { "msg", "服务繁忙" } });
    // The host becomes the presenting controller before the route opens the kit's stack.
    kit().setPresentingViewController(host);
    QHRoute::open(QString::fromLatin1(c.address));
    ASSERT_NE(tabBar(), nullptr);
    // Only the search case sets text: it is typed into the field and submitted by calling
    // textFieldShouldReturn directly, which sends the search request the fault holds back.
    if (c.searchText) {
        ViewController* top = outer()->topViewController();
        auto* search = qobject_cast<BookSearchViewController*>(top);
        ASSERT_NE(search, nullptr);
        ASSERT_TRUE(waitFor([&] { return search->view()->isVisible(); }));
        search->textField()->setText(QString::fromUtf8(c.searchText));
        search->textFieldShouldReturn(search->textField());
    }

    ASSERT_TRUE(waitFor([&] { return !shown<ActivityIndicatorView>().isEmpty(); })) << "the first request shows the indicator";
    // Lets queued work run before geometry is read, so the positions measured are the settled
    // ones.
    drainMainQueue();
    for (ActivityIndicatorView* indicator : shown<ActivityIndicatorView>()) {
        QWidget* view = indicator->parentWidget();
        // A tolerance of one pixel across both axes allows for integer centres; e.g. a 400-wide
        // view centres at x 199, while an odd-sized indicator can round one pixel either way.
        EXPECT_LE((indicator->geometry().center() - view->rect().center()).manhattanLength(), 1)
            << "indicator at " << indicator->geometry().center().x() << "," << indicator->geometry().center().y()
            << " in a view of " << view->width() << "x" << view->height();
    }

    // 10 seconds covers the 1.5 second delay with room to spare.
    ASSERT_TRUE(waitFor([&] { return !shown<ToastView>().isEmpty(); }, 10000)) << "the refusal shows a toast";
    ToastView* toast = shown<ToastView>().first();
    EXPECT_EQ(toast->text(), QStringLiteral("服务繁忙"));
    for (QWidget* w = toast; w; w = w->parentWidget())
    EXPECT_GE(lightestText(toast), 200) << "the toast's text is light on its dark box";
}

// Seven screens, each named by its case's name field for the generated test names.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFeedbackTest,
    ::testing::Values(ScreenCase { "endPage", "moxpath://endpage/1001", "/lisToRead/sdk/mox-demo/book/endPageRecommend" },
        ScreenCase { "categoryList", "moxpath://category/0?name=all", "/lisToRead/sdk/mox-demo/subCategory" },
        ScreenCase { "detailPage", "moxpath://book/1001", "/lisToRead/sdk/mox-demo/book/1001/home" },
        ScreenCase { "chapterList", "moxpath://chapterlist/1001", "/lisToRead/sdk/mox-demo/chapter/1001/list" },
        ScreenCase { "rank", "moxpath://rank?rank=0", "/lisToRead/sdk/mox-demo/billblard" },
        ScreenCase { "searchResults", "moxpath://search", "/lisToRead/sdk/mox-demo/book/search", "雾" },
        ScreenCase { "bookCityTab", "moxpath://none?tabIndex=1", "/lisToRead/sdk/mox-demo/page/choice" }),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace moxsdk
