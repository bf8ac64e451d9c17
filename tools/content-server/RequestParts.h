#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrlQuery>

#include <optional>
#include <string>

namespace moxsdk {

// The parts of an HTTP request the service reads: the decoded path, the raw
// query, and every parameter of the query and the body in one object.
struct RequestParts {
    QString path;
    QString rawQuery;
    QUrlQuery query;
    QJsonObject params;
    // Set when the body claims to be JSON but is no JSON object.
    bool badBody = false;

    static RequestParts parse(const std::string& target, const std::string& contentType, const std::string& body);
};

} // namespace moxsdk
