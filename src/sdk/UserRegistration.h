#pragma once

#include <QJsonObject>
#include <QString>

// Registers the device user with the content service.
namespace UserRegistration {

// The registration document: 18 text values.
QJsonObject registrationDocument(const QString& appid);

// Sends the registration without a loading view. A usable answer (its
// "data" a dictionary with a "userId" above 0, whatever the status code)
// becomes the stored and current device user; anything else keeps the user
// as it was, so a failed answer never wipes the user's shelf and positions.
void registerUser(const QString& appid);

// Whether an answer's "data" may replace the device user.
bool acceptsAnswerData(const QJsonObject& data);

} // namespace UserRegistration
