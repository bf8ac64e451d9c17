#pragma once

#include "network/RequestProtocol.h"

// Adds a book to the server shelf; the add-to-shelf document travels as JSON.
class RequestAddBookShelf : public RequestProtocol {
public:
    explicit RequestAddBookShelf(QString bodyText)
        : m_bodyText(std::move(bodyText))
    {
    }

    QString path() const override { return QStringLiteral("/union/{partnerId}/collect/book/{timestamp}"); }
    HTTPMethod method() const override { return HTTPMethod::POST; }
    bool jsonRequest() const override { return true; }
    QVariant body() const override { return bodyFromJsonText(m_bodyText); }

private:
    QString m_bodyText;
};
