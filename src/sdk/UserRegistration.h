#pragma once

#include "ReaderMoxSDK/core/network/ResponData.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

namespace moxsdk {

// Registers the device user with the content service.
namespace UserRegistration {

// The registration document: 18 text values.
QJsonObject registrationDocument(const QString& appid);

// Sends the registration without a loading view; an ask while the same
// registration (same document and credentials) is on its way joins it
// instead of sending another. A usable answer (its "data" a dictionary with
// a "userId" above 0, whatever the status code) becomes the stored and
// current device user; anything else keeps the user as it was, so a failed
// answer never wipes the user's shelf and positions. `finished`, when given,
// learns the answer and whether it was stored.
void registerUser(const QString& appid, std::function<void(const ResponData& answer, bool stored)> finished = {});

// Stores an answer's "data" as the device user when it is usable; returns
// whether it did.
bool storeAnswerData(const std::optional<QJsonValue>& data);

} // namespace UserRegistration

} // namespace moxsdk
