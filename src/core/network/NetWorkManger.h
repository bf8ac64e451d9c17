#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"
#include "ReaderMoxSDK/core/network/RequestTask.h"
#include "ReaderMoxSDK/core/network/ResponData.h"
#include "ReaderMoxSDK/core/models/ChapterModel.h"

#include <QNetworkRequest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QWidget;

namespace moxsdk {

// The kit's only road to the content service. Main thread only.
//
// request() signs the descriptor's path with the partner credentials,
// encodes the parameters, shows the activity indicator on the caller's view,
// sends the request and hands a ResponData to the callback, always on the
// main queue. A request that cannot be made (credentials missing, invalid
// address, encoding failure) calls the callback at once with the blank
// envelope, before request() returns, and returns no task.
class NetWorkManger {
public:
    using Callback = std::function<void(const ResponData&)>;
    using ChapterCallback = std::function<void(const ResponData&, const std::optional<ChapterModel>&)>;

    // A request ready for the wire.
    struct PreparedRequest {
        QNetworkRequest request;
        QByteArray verb;
        QByteArray body;
    };

    NetWorkManger() = delete;

    // loadIngView carries the indicator and the failure toasts and is held
    // weakly; isRefresh true shows no indicator.
    static std::shared_ptr<RequestTask> request(
        const RequestProtocol& pare, QWidget* loadIngView, bool isRefresh, Callback callback);

    // One chapter's text; the model carries the requested ids and the
    // repaired text, none unless the answer succeeded with an object.
    static std::shared_ptr<RequestTask> chapterContent(
        qint64 bookId, qint64 chapterId, QWidget* loadIngView, bool isRefresh, ChapterCallback callBack);

    // The failure toast of an answer on `view`, as request() shows it: the
    // service's message, or the network one; nothing for a success, a
    // cancelled request or the blank envelope.
    static void showFailure(QWidget* view, const ResponData& envelope);

    // The steps of request(), in calling order from the last: sign gives
    // the full address, generateRequest adds the fixed parameters,
    // makeRequest encodes everything into a request.
    static std::optional<PreparedRequest> makeRequest(const RequestProtocol& pare);
    static std::pair<QString, QVariantMap> generateRequest(const RequestProtocol& pare);
    static QString sign(const RequestProtocol& pare);

    // The one request manager, made on first use.
    static QNetworkAccessManager& manager();

    // Seconds since 1970 used for "{timestamp}"; empty restores the clock.
    static void setClock(std::function<qint64()> secondsSince1970);
    // Transfer time-out of new requests; 0 or less restores the 20 s.
    static void setTransferTimeout(int milliseconds);
};

} // namespace moxsdk
