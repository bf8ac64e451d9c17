#pragma once

#include <QSize>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;
class ViewController;

// The host's advertisement delegate. Every message is optional: the kit
// sends only those that implements() answers true for. A returned view
// passes to the caller; none means no advertisement.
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
