/*
 * Declares the host's lifecycle and ad delegates. Each holds a HostLog callback that receives
 * every line it writes. Both answer implements() with true for every message, so the kit may call
 * any of their overrides. The ad views all come from the private adView helper.
 */
#pragma once

#include "ReaderMoxSDK/core/host/ReaderAdDelegate.h"
#include "ReaderMoxSDK/core/host/ReaderLifecycleDelegate.h"

#include <QString>

#include <functional>

namespace moxsdk {

// The host's delegates: they log what the kit reports and supply simple
// advertisement views of the host's own.
using HostLog = std::function<void(const QString& line)>;

class LoggingLifecycleDelegate : public ReaderLifecycleDelegate {
public:
    explicit LoggingLifecycleDelegate(HostLog log)
        : m_log(std::move(log))
    {
    }

    // True for any message, so the kit treats every lifecycle callback as handled.
    bool implements(Message) const override { return true; }
    void viewWillAppear(ViewController* screen, const QVariantMap& parameter) override;
    void viewDidAppear(ViewController* screen, const QVariantMap& parameter) override;
    void viewWillDisappear(ViewController* screen, const QVariantMap& parameter) override;
    void viewDidDisappear(ViewController* screen, const QVariantMap& parameter) override;

private:
    void report(const char* message, ViewController* screen, const QVariantMap& parameter);
    // Every line this delegate logs goes to this callback, which the constructor moves in.
    HostLog m_log;
};

class LoggingAdDelegate : public ReaderAdDelegate {
public:
    explicit LoggingAdDelegate(HostLog log)
        : m_log(std::move(log))
    {
    }

    // True for any message, including the reward ad, which the implementation grants at once.
    bool implements(Message) const override { return true; }
    void showRewardAd(ViewController* from, const QVariantMap& parameter, std::function<void(bool)> completion) override;
    QWidget* newDayFirstOpenReaderAdView(
        ViewController* from, const QVariantMap& parameter, std::function<void(QSize)> renderSuccess) override;
    QWidget* readerContentAdView(ViewController* from, const QVariantMap& parameter) override;
    QWidget* readerEndAdView(
        ViewController* from, const QVariantMap& parameter, std::function<void(QSize)> renderSuccess) override;
    QWidget* cellAdView(ViewController* from, const std::optional<QVariantMap>& parameter,
        std::function<void(QSize)> renderSuccess) override;

private:
    // Builds a centred QLabel with the given text and size, and calls renderSuccess with that size
    // when it is set.
    QWidget* adView(const QString& text, QSize size, const std::function<void(QSize)>& renderSuccess);
    HostLog m_log;
};

// One line for a report: the message, then the parameters as JSON.
QString describe(const QString& message, const QVariantMap& parameter);

} // namespace moxsdk
