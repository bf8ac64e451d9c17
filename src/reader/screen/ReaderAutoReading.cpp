/*
 * Drives the gradual-reveal page turning of one reader through the page-turn controller's speed:
 * zero holds the reveal where it stands, and BookReaderViewController::kAutoReadingSpeed runs it.
 * A tap pause sets a flag that only readOn() clears. The application notifications and
 * visibilityChanged() decide whether the reader is seen. keepReading() restarts the reveal on a
 * later main-queue turn, and only when the reader is seen, not paused, and the shown page and
 * chapter have finished loading.
 */
#include "ReaderMoxSDK/reader/screen/ReaderAutoReading.h"

#include "ReaderMoxSDK/reader/ads/ReaderAdGate.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"
#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"
#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"

namespace moxsdk {

ReaderAutoReading::ReaderAutoReading(BookReaderViewController* reader)
    : QObject(reader)
    , m_reader(reader)
{
    // Resign-active and background both map to inactive, so the second of the pair finds the flag
    // unchanged and does nothing.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(this, ApplicationWillResignActiveNotification, [this](const Notification&) { setApplicationActive(false); });
    center.addObserver(this, ApplicationDidEnterBackgroundNotification, [this](const Notification&) { setApplicationActive(false); });
    center.addObserver(this, ApplicationDidBecomeActiveNotification, [this](const Notification&) { setApplicationActive(true); });
}

void ReaderAutoReading::pause()
{
    m_pausedByTap = true;
    // m_reader is a QPointer: once the reader is gone, a pause only sets the flag.
    if (m_reader)
        m_reader->pageViewController()->setSpeed(0);
}

void ReaderAutoReading::readOn()
{
    m_pausedByTap = false;
    keepReading();
}

void ReaderAutoReading::keepReading()
{
    // On the next turn: the reveal may be taking a page over right now, and
    // goes on by itself then.
    DispatchQueue::main().async([self = QPointer<ReaderAutoReading>(this)] {
        // The checks run again here because a tap, the app state or a cover may have changed
        // between the call and this turn.
        if (!self || self->m_pausedByTap || !self->isReaderSeen())
            return;
        BookReaderViewController* reader = self->m_reader;
        PXPageViewController* controller = reader->pageViewController();
        PXGraduallyShowView* gradual = controller->graduallyView();
        QHReadContentView* shown = reader->currentContentView();
        // From a laid-out page: one still loading has no page after it yet.
        if (!gradual || !shown || shown->page()->operating() || shown->chapter()->operating())
            return;
        // More than one shown view means the reveal is between two pages. A run already under way
        // is left alone, while a held one (speed 0) resumes from where it stopped.
        const bool revealing = gradual->shownViews().size() > 1;
        if (controller->speed() > 0 && revealing)
            return;
        controller->setSpeed(BookReaderViewController::kAutoReadingSpeed);
    });
}

void ReaderAutoReading::visibilityChanged()
{
    // Before the view loads there is no page-turn controller to touch.
    if (!m_reader || !m_reader->isViewLoaded())
        return;
    if (isReaderSeen())
        keepReading();
    else
        m_reader->pageViewController()->setSpeed(0);
}

bool ReaderAutoReading::isReaderSeen() const
{
    if (!m_reader || !m_reader->isAppeared() || !m_applicationActive)
        return false;
    const ReaderAdGate* gate = m_reader->adGate();
    // With no ad gate, being on screen with the app active is enough.
    return !gate || !gate->coversReader();
}

void ReaderAutoReading::setApplicationActive(bool active)
{
    if (m_applicationActive == active)
        return;
    m_applicationActive = active;
    visibilityChanged();
}

} // namespace moxsdk
