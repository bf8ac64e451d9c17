#pragma once

#include "ReaderMoxSDK/core/network/ResponData.h"

#include <QJsonArray>
#include <QLatin1String>
#include <QList>

#include <optional>

namespace moxsdk {

// Strict reading of a list answer: "not a list" (a malformed answer, which
// the screen treats as a failure) is told apart from "an empty list".
namespace ListDecoding {

// The array held by a successful answer's data, or by data[member] when a
// member is named ("items"). None when the answer did not succeed, the value
// is missing or not an array, or an element of it is not an object.
std::optional<QJsonArray> listIn(const ResponData& respon, QLatin1String member = {});

// The answer's data["hasMore"] when it is a Boolean; none otherwise.
std::optional<bool> hasMore(const ResponData& respon);
// The answer's data["total"] when it is a whole number; none otherwise.
std::optional<qint64> total(const ResponData& respon);

// One model per element of listIn(respon, member); none when that is none.
template <typename Model>
std::optional<QList<Model>> decodeList(const ResponData& respon, QLatin1String member = {})
{
    const std::optional<QJsonArray> array = listIn(respon, member);
    if (!array)
        return std::nullopt;
    QList<Model> list;
    list.reserve(array->size());
    for (const QJsonValue& element : *array)
        list.append(Model::fromJson(element.toObject()));
    return list;
}

} // namespace ListDecoding

} // namespace moxsdk
