// The facade's forwarding of the screens' advertisement requests to the host.
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"

#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QPointer>

namespace moxsdk {

// Locked afresh on each request, so when the host's object is gone every request below answers
// false or null.
std::shared_ptr<ReaderAdDelegate> ReaderTavSDK::adDelegateFor(ReaderAdDelegate::Message message) const
{
    std::shared_ptr<ReaderAdDelegate> delegate = readerAdDelegate();
    return delegate && delegate->implements(message) ? delegate : nullptr;
}

bool ReaderTavSDK::showReaderContentAd(ViewController*)
{
    // The screen is ignored; only the delegate's support counts.
    return adDelegateFor(ReaderAdDelegate::Message::ReaderContentAdView) != nullptr;
}

std::optional<PlaceholderViewFactory> ReaderTavSDK::placeholderView(
    ViewController* from, SharedParameter parameter, int, int, const QRectF&)
{
    // The factory may run after the screen is gone, so it holds a guarded pointer and then yields
    // no view.
    QPointer<ViewController> screen = from;
    return [screen, parameter, this](std::optional<bool> isBackSide) -> QWidget* {
        if (!screen)
            return nullptr;
        // The shared parameter is edited in place: isBackSide is set when a side is given and
        // removed otherwise, so an earlier call's value does not linger.
        if (parameter) {
            if (isBackSide)
                parameter->insert(QStringLiteral("isBackSide"), *isBackSide);
            else
                parameter->remove(QStringLiteral("isBackSide"));
        }
        // The delegate is looked up when the view is built, not when the factory was made.
        const std::shared_ptr<ReaderAdDelegate> delegate = adDelegateFor(ReaderAdDelegate::Message::ReaderContentAdView);
        if (!delegate)
            return nullptr;
        return delegate->readerContentAdView(screen, parameter ? *parameter : QVariantMap());
    };
}

bool ReaderTavSDK::canShowRewardAd(ViewController*)
{
    return adDelegateFor(ReaderAdDelegate::Message::ShowRewardAd) != nullptr;
}

void ReaderTavSDK::showRewardAd(
    ViewController* from, const std::optional<QVariantMap>& parameter, std::function<void(bool)> completion)
{
    // Tracked before the lookup, so it counts even when no delegate takes the request.
    ReadAdConfig::track(QStringLiteral("激励视频"));
    if (const auto delegate = adDelegateFor(ReaderAdDelegate::Message::ShowRewardAd)) {
        // Wrapped so that an empty completion is never called.
        delegate->showRewardAd(from, parameter.value_or(QVariantMap()), [completion](bool rewarded) {
            if (completion)
                completion(rewarded);
        });
    }
}

bool ReaderTavSDK::newDayFirstOpenReaderShowAlertAd(ViewController*)
{
    return adDelegateFor(ReaderAdDelegate::Message::NewDayFirstOpenReaderAdView) != nullptr;
}

namespace {

// Adapts the kit's render callback to the host's size callback, and skips the call when the kit's
// callback is empty.
std::function<void(QSize)> forwarding(RenderSuccess renderSuccess)
{
    return [renderSuccess](QSize size) {
        if (renderSuccess)
            renderSuccess(size);
    };
}

} // namespace

QWidget* ReaderTavSDK::newDayFirstOpenReaderAdView(
    ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess)
{
    // As with the reward ad, tracked whether or not a delegate answers.
    ReadAdConfig::track(QStringLiteral("弹窗"));
    const auto delegate = adDelegateFor(ReaderAdDelegate::Message::NewDayFirstOpenReaderAdView);
    return delegate ? delegate->newDayFirstOpenReaderAdView(from, parameter.value_or(QVariantMap()),
                          forwarding(std::move(renderSuccess)))
                    : nullptr;
}

bool ReaderTavSDK::bookEndShowAd(ViewController*)
{
    return adDelegateFor(ReaderAdDelegate::Message::ReaderEndAdView) != nullptr;
}

QWidget* ReaderTavSDK::bookEndShowAdView(
    ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess)
{
    // Tracked before the delegate lookup, like the other tracked requests.
    ReadAdConfig::track(QStringLiteral("书末页"));
    const auto delegate = adDelegateFor(ReaderAdDelegate::Message::ReaderEndAdView);
    return delegate
        ? delegate->readerEndAdView(from, parameter.value_or(QVariantMap()), forwarding(std::move(renderSuccess)))
        : nullptr;
}

bool ReaderTavSDK::bookCellShowAd(ViewController*)
{
    // Reports only whether a live host delegate handles cell views.
    return adDelegateFor(ReaderAdDelegate::Message::CellAdView) != nullptr;
}

// Nothing in the kit asks for a cell view without a size callback; it goes
// to the host like the other cell request.
QWidget* ReaderTavSDK::bookCellShowAdView(ViewController* from, const std::optional<QVariantMap>& parameter)
{
    return bookCellShowAdView(from, parameter, RenderSuccess());
}

QWidget* ReaderTavSDK::bookCellShowAdView(
    ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess)
{
    const auto delegate = adDelegateFor(ReaderAdDelegate::Message::CellAdView);
    // Unlike the other requests, the parameter reaches the host still optional, not replaced by an
    // empty map.
    return delegate ? delegate->cellAdView(from, parameter, forwarding(std::move(renderSuccess))) : nullptr;
}

} // namespace moxsdk
