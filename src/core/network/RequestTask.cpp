#include "RequestTask.h"

#include <QNetworkReply>

void RequestTask::cancel()
{
    if (m_cancelled || !m_reply || m_reply->isFinished())
        return;
    m_cancelled = true;
    m_reply->abort();
}
