#pragma once

#include <QRectF>
#include <QSize>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace moxsdk {

class ViewController;

// The advertisement requests of the kit's screens, answered by the facade,
// which forwards them to the host's ad delegate when the host implements the
// matching message. A view they return is held as ReaderAdDelegate.h says.

using RenderSuccess = std::function<void(QSize)>;
// A parameter dictionary the receiver may change and the caller keeps.
using SharedParameter = std::shared_ptr<QVariantMap>;

// Makes the advertisement view of an in-chapter advertisement page. It is
// told whether the page view that shows the slot is the back of a curled
// page (none when the slot has no page view).
using PlaceholderViewFactory = std::function<QWidget*(std::optional<bool> isBackSide)>;

class QHReadChapterPlaceholderDelegate {
public:
    virtual ~QHReadChapterPlaceholderDelegate() = default;
    virtual bool showReaderContentAd(ViewController* from) = 0;
    // index, totalCount and spaceFrame describe the slot; the kit's
    // forwarding does not need them.
    virtual std::optional<PlaceholderViewFactory> placeholderView(
        ViewController* from, SharedParameter parameter, int index, int totalCount, const QRectF& spaceFrame)
        = 0;
};

class BookReaderViewControllerAdDelegate {
public:
    virtual ~BookReaderViewControllerAdDelegate() = default;
    virtual bool canShowRewardAd(ViewController* from) = 0;
    virtual void showRewardAd(
        ViewController* from, const std::optional<QVariantMap>& parameter, std::function<void(bool)> completion)
        = 0;
    virtual bool newDayFirstOpenReaderShowAlertAd(ViewController* from) = 0;
    virtual QWidget* newDayFirstOpenReaderAdView(
        ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess)
        = 0;
};

class BookEndViewControllerAdDelegate {
public:
    virtual ~BookEndViewControllerAdDelegate() = default;
    virtual bool bookEndShowAd(ViewController* from) = 0;
    virtual QWidget* bookEndShowAdView(
        ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess)
        = 0;
};

class BookCellAdDelegate {
public:
    virtual ~BookCellAdDelegate() = default;
    virtual bool bookCellShowAd(ViewController* from) = 0;
    virtual QWidget* bookCellShowAdView(ViewController* from, const std::optional<QVariantMap>& parameter) = 0;
    virtual QWidget* bookCellShowAdView(
        ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess)
        = 0;
};

} // namespace moxsdk
