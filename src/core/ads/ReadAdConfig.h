#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The reader's advertisement gating document: the "read" part of the
// service's configuration, stored in user defaults. Main thread only.
class ReadAdConfig {
public:
    ReadAdConfig() = delete;

    // Requests the configuration document without a loading view; a success
    // whose data holds a dictionary under "read" replaces the stored one,
    // anything else keeps it.
    static void update();
    // The stored "read" document, none when there is none.
    static std::optional<QVariantMap> read();
    // Seconds of free reading between rewarded videos; 0 when not stored.
    static qint64 period();
    // Sends "ad_show" for an advertisement position when analytics runs.
    static void track(const QString& position);

    static const QString kStorageKey;
};
