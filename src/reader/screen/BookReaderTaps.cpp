// Taps on the page and the reader's own page and chapter steps.

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/screen/ReaderAutoReading.h"

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/platform/ui/Toast.h"

namespace moxsdk {

// Turns a tap, given in the reader view's coordinates, into a menu toggle or a page step. Outside
// the gradual automatic style the width splits into thirds. For example, a 300-wide view gives
// third = 100: x from 100 to 200 toggles the bars, x below 100 steps back, and x above 200 steps
// forward. In single-tap mode the left third steps forward too.
void BookReaderViewController::tapGestureRecognizerAction(QPoint position)
{
    if (m_config->transitionStyle() == TransitionStyle::autoGradually) {
        // A tap pauses the reading and brings the menu, the way out of this
        // style; with the menu closed again the next tap reads on.
        if (pageViewController()->speed() > 0) {
            m_autoReading->pause();
            if (m_coverView)
                m_coverView->showAutoReadView();
        } else {
            m_autoReading->readOn();
        }
        return;
    }
    // Dividing as double keeps the thirds exact for widths not divisible by three, e.g. 320 gives
    // 106.67 and 213.33.
    const double third = double(view()->width()) / 3.0;
    const double x = position.x();
    // The middle third (both edges included) belongs to the menus.
    if (x >= third && x <= 2.0 * third) {
        if (m_coverView)
            m_coverView->hideOrShowBars();
        return;
    }
    // A side tap closes every menu layer before anything else happens.
    if (m_coverView)
        m_coverView->hideAll();
    QHReadContentView* pageView = currentContentView();
    // While the shown page reports that it is operating, a side tap toggles the bars instead of
    // turning the page.
    if (pageView && pageView->page()->operating()) {
        if (m_coverView)
            m_coverView->hideOrShowBars();
        return;
    }
    if (x < third && !m_config->singleTapMode())
        seekToPrevPage();
    else
        seekToNextPage(true);
}

// Picks the page a step starts from. During a transition that is the pager's destination, so quick
// taps chain on from the page being moved to. Otherwise it is the page on screen, and as a last
// resort a rebuild of the last reported page. Returns null when none of these exists.
QHReadContentView* BookReaderViewController::steppingContentView()
{
    if (auto* destination = qobject_cast<QHReadContentView*>(pageViewController()->destinationView()))
        return destination;
    if (QHReadContentView* current = currentContentView())
        return current;
    // The page on screen went (a host deleted its screen): the place it
    // showed comes back, and the step goes on from there.
    if (!m_reportedPage || !m_reportedChapter)
        return nullptr;
    QHReadContentView* restored = makeContentView(m_reportedPage, m_reportedChapter, false);
    // The restored page is set without animation, so the caller's step goes on from it at once.
    pageViewController()->setView(restored, Direction::forward, false);
    return restored;
}

void BookReaderViewController::seekToNextPage(bool animated)
{
    QHReadContentView* pageView = steppingContentView();
    // A default Neighbour has a null page and chapter, so a missing page view falls through to the
    // end-page branch.
    const QHReadPage::Neighbour next = pageView ? pageView->page()->nextPage() : QHReadPage::Neighbour();
    if (next.page && next.chapter) {
        pageViewController()->setView(makeContentView(next.page, next.chapter, false), Direction::forward, animated);
        return;
    }
    // With no next page, at the book's end or with nothing to step from, the end page opens, but
    // only once a read model is loaded.
    if (m_readModel)
        openEndPage(pageView);
}

void BookReaderViewController::seekToPrevPage()
{
    QHReadContentView* pageView = steppingContentView();
    const QHReadPage::Neighbour previous = pageView ? pageView->page()->prevPage() : QHReadPage::Neighbour();
    if (previous.page && previous.chapter) {
        pageViewController()->setView(makeContentView(previous.page, previous.chapter, false), Direction::reverse, true);
        return;
    }
    // Also shown on the first page of the first chapter, when no previous page exists.
    showBottomMessage(QStringLiteral("已是第一章"));
}

void BookReaderViewController::seekToPrevChapter()
{
    QHReadContentView* pageView = steppingContentView();
    // Chapter steps land on the target chapter's first page; a missing neighbour or a chapter
    // without pages shows the boundary message instead.
    const QHReadChapterPtr target = pageView ? pageView->chapter()->prevChapter() : nullptr;
    const QHReadPagePtr page = target ? target->firstPage() : nullptr;
    if (!page) {
        showBottomMessage(QStringLiteral("已是第一章"));
        return;
    }
    // Chapter jumps are never animated, and the chapter name banner follows them.
    pageViewController()->setView(makeContentView(page, target, false), Direction::forward, false);
    if (m_coverView)
        m_coverView->showChapterNameView(target->chapterModel().chapterName, true);
}

void BookReaderViewController::seekToNextChapter()
{
    QHReadContentView* pageView = steppingContentView();
    const QHReadChapterPtr target = pageView ? pageView->chapter()->nextChapter() : nullptr;
    const QHReadPagePtr page = target ? target->firstPage() : nullptr;
    if (!page) {
        showBottomMessage(QStringLiteral("已是最后一章"));
        return;
    }
    pageViewController()->setView(makeContentView(page, target, false), Direction::forward, false);
    if (m_coverView)
        m_coverView->showChapterNameView(target->chapterModel().chapterName, true);
}

void BookReaderViewController::showBottomMessage(const QString& message)
{
    // Any toast still up is removed first, so repeated taps at a boundary leave one message rather
    // than a pile.
    Toast::hideAllToasts(view());
    Toast::show(view(), message, Toast::kDefaultDurationMs, Toast::Position::Bottom);
}

} // namespace moxsdk
