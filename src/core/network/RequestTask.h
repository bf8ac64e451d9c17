#pragma once

#include <QPointer>

class QNetworkReply;

namespace moxsdk {

// A running request. Cancelling it hands the callback a network failure
// without a toast; cancelling after the answer arrived does nothing.
class RequestTask {
public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }

private:
    friend class NetWorkManger;

    QPointer<QNetworkReply> m_reply;
    bool m_cancelled = false;
};

} // namespace moxsdk
