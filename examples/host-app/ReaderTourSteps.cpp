/*
 * Builds the reader's part of the screenshot tour: a sample book opened by route from the host
 * screen, then paging, night mode, a cover-style turn held halfway, and the reader closed. A turn
 * is made of synthetic mouse events from TourFinger. It is a single shared instance that keeps its
 * root widget and last point between steps, so the press and moves of one step are released in the
 * next, after that step's shot is taken. Each later step finds the reader on top of the kit's
 * stack and does nothing if it is gone.
 */
#include "ReaderTourSteps.h"

#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/pxreader/PXCoverPageView.h"
#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace moxsdk {

namespace {

// A book of the sample catalogue, opened at its third chapter.
constexpr qint64 kTourBookId = 1001;
// 1001 × 100000 + 3 = 100100003.
constexpr qint64 kTourChapterId = kTourBookId * 100000 + 3;

BookReaderViewController* shownReader()
{
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    NavigationController* outer = tabBar ? tabBar->navigationController() : nullptr;
    return outer ? qobject_cast<BookReaderViewController*>(outer->topViewController()) : nullptr;
}

// A finger on the page: mouse events to the widget under the point, as the
// window delivers them.
class TourFinger {
public:
    // Keeps the root for the later move and release. QPointer turns null if the widget is
    // destroyed, and send then does nothing.
    void press(QWidget* root, QPoint point)
    {
        m_root = root;
        send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    }
    // A move carries no button of its own but reports the left one as held, which makes it a drag.
    void move(QPoint point) { send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
    // A release names the left button and leaves none held.
    void release(QPoint point) { send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }
    QPoint last() const { return m_last; }

private:
    void send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        if (!m_root)
            return;
        m_last = point;
        // childAt takes a point in the root's coordinates and gives the deepest child widget
        // there. The root itself takes the event where no child covers the point.
        QWidget* target = m_root->childAt(point);
        if (!target)
            target = m_root;
        // Maps the point from the root's coordinates to the target's. For example, (300, 200) on a
        // child placed at (0, 50) becomes (300, 150).
        const QPointF local = target->mapFrom(m_root, point);
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
        // sendEvent delivers the event at once, so the widget has handled it when send returns.
        QApplication::sendEvent(target, &event);
    }

    QPointer<QWidget> m_root;
    QPoint m_last;
};

TourFinger& finger()
{
    static TourFinger shared;
    return shared;
}

} // namespace

QList<ScreenshotTour::Step> readerTourSteps(HostApp* app)
{
    return {
        { QStringLiteral("15-reader-page-day.png"),
            [app] {
                app->showHostScreen();
                ReaderTavSDK::shared().openTavSdkFromViewController(
                    app->hostScreen(), QStringLiteral("moxpath://reader/%1?chapterId=%2").arg(kTourBookId).arg(kTourChapterId));
            } },
        { QStringLiteral("16-reader-page-night.png"),
            [] {
                BookReaderViewController* reader = shownReader();
                if (!reader)
                    return;
                reader->seekToNextPage(false);
                // Reloads only when setNightMode returns true.
                if (reader->config()->setNightMode(true))
                    reader->reload(false);
            } },
        { QStringLiteral("17-reader-cover-turn-halfway.png"),
            [] {
                BookReaderViewController* reader = shownReader();
                if (!reader)
                    return;
                if (reader->config()->setNightMode(false))
                    reader->reload(false);
                reader->config()->setTransitionStyle(TransitionStyle::horizontalCover);
                reader->reload(true);
                // The page view is read after the reload, so the finger acts on the widget the
                // reload leaves.
                QWidget* pages = reader->pageViewController()->view();
                const int y = pages->height() / 2;
                // Presses 40 pixels in from the right edge at mid-height, then drags left in
                // 20-pixel steps as far as the middle. On a 400-wide view the moves go to 340,
                // 320, … 200, and the finger stays down for the shot.
                finger().press(pages, QPoint(pages->width() - 40, y));
                for (int x = pages->width() - 60; x >= pages->width() / 2; x -= 20)
                    finger().move(QPoint(x, y));
            } },
        { QStringLiteral("18-reader-after-cover-turn.png"),
            [] {
                // Releases 40 pixels left of the last move to finish the turn, then switches the
                // reader to the page-curl style.
                finger().release(finger().last() - QPoint(40, 0));
                if (BookReaderViewController* reader = shownReader())
                    reader->config()->setTransitionStyle(TransitionStyle::pageCurl);
            } },
        { QStringLiteral("19-host-after-reading.png"),
            [] {
                // Closing the reader brings back the host screen, whose log shows what the kit
                // reported.
                if (BookReaderViewController* reader = shownReader())
                    reader->dismiss(false);
            } },
    };
}

} // namespace moxsdk
