#pragma once

#include <QSize>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;

namespace moxsdk {

class ViewController;

// The host's advertisement delegate. Every message is optional: the kit
// sends only those that implements() answers true for.
//
// Who owns an advertisement view. A view the host returns belongs to the kit
// from then on; none means no advertisement. The kit places it in one slot
// (a list cell, the end page's advertisement section, the new-day pop-up, an
// in-chapter advertisement page) and deletes it, once and with deleteLater(),
// when that slot shows another view in its place or goes itself. A slot holds
// at most one host view at a time. The host never deletes a view it returned
// and keeps at most a QPointer to it.
// renderSuccess may be called during the request or any later turn of the
// main thread: until it is, the kit shows the view at the slot's current
// height and does not ask again for that slot; when it comes, the slot takes
// the reported aspect. A report for a view the kit has let go is ignored.
class ReaderAdDelegate {
public:
    enum class Message {
        ShowRewardAd,
        NewDayFirstOpenReaderAdView,
        ReaderContentAdView,
        ReaderEndAdView,
        CellAdView,
    };

    virtual ~ReaderAdDelegate() = default;

    virtual bool implements(Message) const { return false; }

    // Plays a rewarded video; completion(true) grants the reward.
    virtual void showRewardAd(ViewController*, const QVariantMap&, std::function<void(bool)>) { }
    // renderSuccess tells the kit the size the view was rendered at.
    virtual QWidget* newDayFirstOpenReaderAdView(ViewController*, const QVariantMap&, std::function<void(QSize)>)
    {
        return nullptr;
    }
    virtual QWidget* readerContentAdView(ViewController*, const QVariantMap&) { return nullptr; }
    virtual QWidget* readerEndAdView(ViewController*, const QVariantMap&, std::function<void(QSize)>) { return nullptr; }
    virtual QWidget* cellAdView(ViewController*, const std::optional<QVariantMap>&, std::function<void(QSize)>)
    {
        return nullptr;
    }
};

} // namespace moxsdk
