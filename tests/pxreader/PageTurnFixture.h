#pragma once

#include "FakeReader.h"
#include "ManualClock.h"
#include "SyntheticMouse.h"

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"
#include "ReaderMoxSDK/pxreader/TransitionStyle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace moxsdk {

inline bool isVertical(TransitionStyle style)
{
    return style == TransitionStyle::verticalScroll || style == TransitionStyle::verticalPageScroll
        || style == TransitionStyle::verticalCover;
}

// A page-turn controller on a fake clock, fed by a fake reader over a book
// of five pages, driven by synthetic mouse drags.
class PageTurnFixture : public ::testing::Test {
protected:
    static constexpr int kPageCount = 5;

    void build(TransitionStyle style)
    {
        m_style = style;
        controller = std::make_unique<PXPageViewController>(style);
        controller->view()->show();
        controller->setDataSource(&reader);
        controller->setDelegate(&reader);
        controller->setDoubleSided(true);
    }

    // Shows page `index` at once and forgets what was logged so far.
    void show(int index)
    {
        controller->setView(reader.page(index), Direction::forward, false);
        settle();
        reader.log.clear();
    }

    void settle() { clock.advance(2000); }

    // A drag along the style's axis through points given as fractions of
    // the page's length, in `steps` movements per stretch, 16 ms apart; the
    // finger holds still before it lifts, so no flick speed is left.
    void drag(std::vector<qreal> stops, int steps = 30, bool release = true)
    {
        QWidget* view = controller->view();
        const bool vertical = isVertical(m_style);
        const qreal length = vertical ? view->height() : view->width();
        auto point = [&](qreal fraction) {
            return vertical ? QPointF(view->width() / 2.0, fraction * length) : QPointF(fraction * length, view->height() / 2.0);
        };
        m_mouse = std::make_unique<SyntheticMouse>(view);
        m_mouse->press(point(stops.front()));
        for (size_t i = 1; i < stops.size(); ++i) {
            for (int step = 1; step <= steps; ++step) {
                clock.advance(16);
                m_mouse->move(point(stops[i - 1] + (stops[i] - stops[i - 1]) * step / steps));
            }
        }
        m_lastPoint = point(stops.back());
        if (release)
            lift();
    }

    void lift()
    {
        clock.advance(150);
        m_mouse->release(m_lastPoint);
        settle();
    }

    QList<int> shownIndexes() { return pageIndexes(controller->shownViews()); }

    ManualClock clock;
    FakeReader reader { kPageCount };
    std::unique_ptr<PXPageViewController> controller;

private:
    TransitionStyle m_style = TransitionStyle::pageCurl;
    std::unique_ptr<SyntheticMouse> m_mouse;
    QPointF m_lastPoint;
};

} // namespace moxsdk
