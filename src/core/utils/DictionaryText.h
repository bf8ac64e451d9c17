#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// The key-and-value text of a dictionary: the signing step's query and the
// router's route queries. Nothing is percent-escaped here.

// Entries sorted by key, each value in its plain printed form (integers in
// decimal, Booleans as true or false); none for an empty dictionary.
std::optional<QList<QPair<QString, QString>>> components(const QVariantMap& dictionary);

// "key=value" pairs joined by the separator; none for an empty dictionary.
std::optional<QString> transitionString(const QVariantMap& dictionary, const QString& separator);

} // namespace moxsdk
