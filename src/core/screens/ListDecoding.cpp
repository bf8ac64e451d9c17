/*
 * Reads list answers strictly: listIn picks the array out of a successful answer, and hasMore and
 * total read typed members of its data object, each giving none on a mismatch.
 */
#include "ReaderMoxSDK/core/screens/ListDecoding.h"

#include <QJsonObject>

#include <algorithm>

namespace moxsdk {

namespace ListDecoding {

std::optional<QJsonArray> listIn(const ResponData& respon, QLatin1String member)
{
    if (respon.result() != ResponResult::success || !respon.data)
        return std::nullopt;
    QJsonValue value = *respon.data;
    // With a member named, data that is not an object yields undefined, which fails the array
    // test.
    if (member.size() > 0)
        value = value.isObject() ? value.toObject().value(member) : QJsonValue(QJsonValue::Undefined);
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    // An empty array passes and gives an empty list.
    if (!std::all_of(array.begin(), array.end(), [](const QJsonValue& element) { return element.isObject(); }))
        return std::nullopt;
    return array;
}

std::optional<bool> hasMore(const ResponData& respon)
{
    if (!respon.data || !respon.data->isObject())
        return std::nullopt;
    const QJsonValue value = respon.data->toObject().value(QLatin1String("hasMore"));
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> total(const ResponData& respon)
{
    if (!respon.data || !respon.data->isObject())
        return std::nullopt;
    const QJsonValue value = respon.data->toObject().value(QLatin1String("total"));
    // Only numbers equal to their integer pass: 3 gives 3, 3.5 gives none.
    if (!value.isDouble() || value.toDouble() != double(value.toInteger()))
        return std::nullopt;
    return value.toInteger();
}

} // namespace ListDecoding

} // namespace moxsdk
