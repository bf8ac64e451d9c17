#pragma once

#include <QString>

#include <optional>

namespace moxsdk {

// The stored state of the day's rewarded-ad gating.
namespace ReaderShowAdType {

inline const QString kNeedShowNewDayKey = QStringLiteral("ReaderMoxSDK.ReaderShowAdType.needShowNewDay");
inline const QString kInitialDelayKey = QStringLiteral("ReaderMoxSDK.ReaderShowAdType.initialDelay");

// True unless the gating was last reset on today's calendar date (year,
// month and day of the clock's date).
bool needShowNewDay();
// Marks today as reset.
void markNewDayShown();

// The first gate of the day: false armed (counting), true reached (the
// unlock prompt is due), none done for the day or never armed.
std::optional<bool> initialDelay();
void updateInitialDelay(std::optional<bool> value);

} // namespace ReaderShowAdType

} // namespace moxsdk
