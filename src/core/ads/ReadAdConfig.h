#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// The reader's advertisement gating document: the "read" part of the
// service's configuration, stored in user defaults, and the gating state
// kept beside it. Main thread only.
class ReadAdConfig {
public:
    ReadAdConfig() = delete;

    // Requests the configuration document without a loading view; a success
    // whose data holds a dictionary under "read" replaces the stored one,
    // anything else keeps it.
    static void update();
    // The stored "read" document, none when there is none.
    static std::optional<QVariantMap> read();
    // Seconds of free reading between rewarded videos; 0 when not stored as
    // an integer (a whole number within 64 bits).
    static qint64 period();
    // Seconds of reading in a day before the first rewarded video; 0 when
    // not stored as an integer.
    static qint64 initialDelay();
    // Text pages between two in-chapter advertisement pages: the stored
    // "readIntervalNum" minus 1, or 2 when no integer is stored.
    static qint64 readIntervalNum();

    // Reading seconds of the day carried from earlier reading screens toward
    // the first rewarded video; 0 when none.
    static qint64 readIntervalSecond();
    static void setReadIntervalSecond(qint64 seconds);
    // Start of the running free-reading period; none when none runs.
    static std::optional<QDateTime> periodPreviousDate();
    static void updatePeriodPreviousDate(const std::optional<QDateTime>& date);

    // Sends "ad_show" for an advertisement position when analytics runs.
    static void track(const QString& position);

    static const QString kStorageKey;
    static const QString kReadIntervalSecondKey;
    static const QString kPeriodPreviousDateKey;

private:
    static std::optional<qint64> integer(const QString& key);
};

} // namespace moxsdk
