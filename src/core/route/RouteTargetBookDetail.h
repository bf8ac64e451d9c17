/*
 * A route target that opens one book's detail page by its id and adds no parameters of its own.
 */
#pragma once

#include "ReaderMoxSDK/core/route/RouteTargetProtocol.h"

namespace moxsdk {

// A book's detail page.
class RouteTargetBookDetail : public RouteTargetProtocol {
public:
    explicit RouteTargetBookDetail(qint64 bookId)
        : bookId(bookId)
    {
    }

    QString target() const override { return QStringLiteral("moxpath://book/") + QString::number(bookId); }
    std::optional<QVariantMap> params() const override { return std::nullopt; }

    qint64 bookId = 0;
};

} // namespace moxsdk
