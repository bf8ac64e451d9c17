#pragma once

#include <QObject>
#include <QPointer>

namespace moxsdk {

class BookReaderViewController;

// The automatic reading of one reading screen: the gradual reveal turns the
// pages by itself while its style is on, no tap has paused it and the reader
// is seen (on screen, the app active, no unlock card over the pages and no
// confirmed unlock waiting for the host's video).
// Anything that hides the reader pauses the reveal where it stands; it goes
// on once the reader is seen again. Main thread only.
class ReaderAutoReading : public QObject {
    Q_OBJECT
public:
    explicit ReaderAutoReading(BookReaderViewController* reader);

    // A tap pauses the reading under way; the user's pause holds until
    // readOn().
    void pause();
    void readOn();
    // A page was reported or rebuilt: reading goes on from it when it may.
    void keepReading();
    // The reader was covered or uncovered.
    void visibilityChanged();

private:
    bool isReaderSeen() const;
    void setApplicationActive(bool active);

    QPointer<BookReaderViewController> m_reader;
    bool m_pausedByTap = false;
    bool m_applicationActive = true;
};

} // namespace moxsdk
