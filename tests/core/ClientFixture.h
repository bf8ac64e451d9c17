/*
 * Test support for network client tests. RecordingFeedback captures every activity and toast
 * request the client makes. ClientFixture installs it before each test, together with credentials,
 * a host bundle identifier, environment settings and a controllable clock, and undoes all of them
 * in TearDown.
 */
#pragma once

#include "ReaderMoxSDK/platform/foundation/Bundle.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/RequestFeedback.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace moxsdk {

// What the client asked the toast component to do.
class RecordingFeedback final : public RequestFeedback {
public:
    // One recorded call. view is a QPointer, so it reads null once the widget it pointed to is
    // destroyed.
    struct Event {
        QString kind; // "show", "hide" or "toast"
        QPointer<QWidget> view;
        QString text;
    };

    void showActivity(QWidget* view) override { events.append({ QStringLiteral("show"), view, {} }); }
    void hideActivity(QWidget* view) override { events.append({ QStringLiteral("hide"), view, {} }); }
    void showToast(QWidget* view, const QString& text) override { events.append({ QStringLiteral("toast"), view, text }); }

    // Only the toast texts, in the order they were shown.
    QStringList toasts() const
    {
        QStringList texts;
        for (const Event& event : events) {
            if (event.kind == QLatin1String("toast"))
                texts.append(event.text);
        }
        return texts;
    }
    // Every call kind in order, for checking sequences such as show before hide.
    QStringList kinds() const
    {
        QStringList list;
        for (const Event& event : events)
            list.append(event.kind);
        return list;
    }

    QList<Event> events;
};

// Credentials, host bundle, signing constant, base address and a fixed clock
// for client tests; everything restored afterwards.
class ClientFixture : public ::testing::Test {
protected:
    static constexpr qint64 fixedSeconds = 1700000000;
    static constexpr const char* signingConstant = "MoxSDK#sign#4e7b1c9d03a85f26e1d0b7a9c2";

    void SetUp() override
    {
        qputenv("MOXSDK_SIGNING_CONSTANT", signingConstant);
        qputenv("MOXSDK_SERVICE_URL", "http://127.0.0.1:18650");
        SdkCredentials::shared().setAppid(QStringLiteral("app-7"));
        SdkCredentials::shared().setSecret(QStringLiteral("s3cr3t"));
        Bundle::main().setInfoDictionary({ { QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example.host") } });
        // The clock lambda reads m_seconds on every call, so setSeconds takes effect for requests
        // made after it without installing the clock again.
        NetWorkManger::setClock([this] { return m_seconds; });
        feedback = std::make_shared<RecordingFeedback>();
        RequestFeedback::install(feedback);
    }

    void TearDown() override
    {
        NetWorkManger::setClock({});
        // Puts the transfer timeout back to 0, so a shortened timeout set by one test does not
        // carry into the next.
        NetWorkManger::setTransferTimeout(0);
        RequestFeedback::install(nullptr);
        // Clearing with std::nullopt leaves no credential behind for tests that run outside this
        // fixture.
        SdkCredentials::shared().setAppid(std::nullopt);
        SdkCredentials::shared().setSecret(std::nullopt);
        Bundle::main().setInfoDictionary({});
        qunsetenv("MOXSDK_SIGNING_CONSTANT");
        qunsetenv("MOXSDK_SERVICE_URL");
    }

    void setSeconds(qint64 seconds) { m_seconds = seconds; }

    std::shared_ptr<RecordingFeedback> feedback;

private:
    qint64 m_seconds = fixedSeconds;
};

} // namespace moxsdk
