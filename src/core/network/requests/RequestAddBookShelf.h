#pragma once

#include "ReaderMoxSDK/core/network/requests/JsonBodyRequest.h"

namespace moxsdk {

// Adds a book to the server shelf with the add-to-shelf document.
class RequestAddBookShelf : public JsonBodyRequest {
public:
    explicit RequestAddBookShelf(QString bodyText)
        : JsonBodyRequest(std::move(bodyText))
    {
    }

    QString path() const override { return QStringLiteral("/union/{partnerId}/collect/book/{timestamp}"); }
};

} // namespace moxsdk
