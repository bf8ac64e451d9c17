#pragma once

#include "WaitFor.h"

#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookShelfList.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace moxsdk {

// A book's place on a device user's server shelf.
struct ServiceBookmark {
    qint64 chapterId = 0;
    qint64 progress = 0;

    bool operator==(const ServiceBookmark&) const = default;
};

// The service's bookmark of the book on the user's shelf, read through the
// kit's client (first page); none when the book is not listed or the list
// could not be read.
inline std::optional<ServiceBookmark> serviceBookmark(qint64 userId, qint64 bookId)
{
    struct Reading {
        bool answered = false;
        std::optional<ServiceBookmark> bookmark;
    };
    auto reading = std::make_shared<Reading>();
    NetWorkManger::request(RequestBookShelfList(userId, 0, 0), nullptr, true, [reading, bookId](const ResponData& respon) {
        reading->answered = true;
        const QJsonObject data = respon.data ? respon.data->toObject() : QJsonObject();
        for (const QJsonValue& item : data.value(QStringLiteral("items")).toArray()) {
            const QJsonObject entry = item.toObject();
            if (entry.value(QStringLiteral("book")).toObject().value(QStringLiteral("id")).toInteger() != bookId)
                continue;
            const QJsonObject chapter = entry.value(QStringLiteral("bookmarkChapter")).toObject();
            reading->bookmark = ServiceBookmark { chapter.value(QStringLiteral("chapterId")).toInteger(),
                entry.value(QStringLiteral("progress")).toInteger() };
        }
    });
    waitFor([&] { return reading->answered; }, 10000);
    return reading->bookmark;
}

} // namespace moxsdk
