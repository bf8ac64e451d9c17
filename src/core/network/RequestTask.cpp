#include "ReaderMoxSDK/core/network/RequestTask.h"

#include <QNetworkReply>

namespace moxsdk {

void RequestTask::cancel()
{
    // Only a live, unfinished reply is aborted, and only once.
    if (m_cancelled || !m_reply || m_reply->isFinished())
        return;
    // The flag is set before abort, which may emit finished at once, so the handler reads the
    // request as cancelled.
    m_cancelled = true;
    m_reply->abort();
}

} // namespace moxsdk
