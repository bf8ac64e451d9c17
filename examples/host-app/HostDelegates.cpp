/*
 * Host delegates that turn each kit report into one log line: the message, then its parameters as
 * compact JSON. Ad requests are answered with labelled placeholder views of fixed sizes. The four
 * lifecycle callbacks share report(), which ignores the screen and prefixes the message with
 * lifecycle. The ad view callbacks share adView().
 */
#include "HostDelegates.h"

#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace moxsdk {

QString describe(const QString& message, const QVariantMap& parameter)
{
    // The parameters go through a JSON object, e.g. message reading quit with {count: 2} gives the
    // line reading quit {"count":2}.
    return message + QLatin1Char(' ')
        + QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(parameter)).toJson(QJsonDocument::Compact));
}

void LoggingLifecycleDelegate::viewWillAppear(ViewController* screen, const QVariantMap& parameter)
{
    report("viewWillAppear", screen, parameter);
}

void LoggingLifecycleDelegate::viewDidAppear(ViewController* screen, const QVariantMap& parameter)
{
    report("viewDidAppear", screen, parameter);
}

void LoggingLifecycleDelegate::viewWillDisappear(ViewController* screen, const QVariantMap& parameter)
{
    report("viewWillDisappear", screen, parameter);
}

void LoggingLifecycleDelegate::viewDidDisappear(ViewController* screen, const QVariantMap& parameter)
{
    report("viewDidDisappear", screen, parameter);
}

void LoggingLifecycleDelegate::report(const char* message, ViewController*, const QVariantMap& parameter)
{
    m_log(describe(QStringLiteral("lifecycle ") + QLatin1String(message), parameter));
}

QWidget* LoggingAdDelegate::adView(const QString& text, QSize size, const std::function<void(QSize)>& renderSuccess)
{
    // The label is created without a parent and returned to the caller.
    auto* view = new QLabel(text);
    view->setAlignment(Qt::AlignCenter);
    view->setStyleSheet(QStringLiteral("background: #FCF2E0; color: #4A4A4A; border: 1px dashed #E94416;"));
    view->resize(size);
    // renderSuccess is optional; when it is set it is called at once with the label's size.
    // readerContentAdView passes an empty function, so the call is skipped.
    if (renderSuccess)
        renderSuccess(size);
    return view;
}

void LoggingAdDelegate::showRewardAd(ViewController*, const QVariantMap& parameter, std::function<void(bool)> completion)
{
    m_log(describe(QStringLiteral("ad showRewardAd"), parameter));
    // The demo host has no video to play: the reward is granted at once.
    completion(true);
}

QWidget* LoggingAdDelegate::newDayFirstOpenReaderAdView(
    ViewController*, const QVariantMap& parameter, std::function<void(QSize)> renderSuccess)
{
    m_log(describe(QStringLiteral("ad newDayFirstOpenReaderAdView"), parameter));
    return adView(QStringLiteral("宿主开屏广告"), QSize(300, 400), renderSuccess);
}

QWidget* LoggingAdDelegate::readerContentAdView(ViewController*, const QVariantMap& parameter)
{
    m_log(describe(QStringLiteral("ad readerContentAdView"), parameter));
    return adView(QStringLiteral("宿主章节广告"), QSize(335, 500), {});
}

QWidget* LoggingAdDelegate::readerEndAdView(
    ViewController*, const QVariantMap& parameter, std::function<void(QSize)> renderSuccess)
{
    m_log(describe(QStringLiteral("ad readerEndAdView"), parameter));
    return adView(QStringLiteral("宿主书末广告"), QSize(335, 200), renderSuccess);
}

QWidget* LoggingAdDelegate::cellAdView(
    ViewController*, const std::optional<QVariantMap>& parameter, std::function<void(QSize)> renderSuccess)
{
    // A missing parameter map is logged as an empty JSON object.
    m_log(describe(QStringLiteral("ad cellAdView"), parameter.value_or(QVariantMap())));
    return adView(QStringLiteral("宿主信息流广告"), QSize(375, 100), renderSuccess);
}

} // namespace moxsdk
