#pragma once

#include <QString>

namespace moxsdk {

// "/lisToRead/sdk/{partnerId}/chapter/<book>/<chapter>/content/{timestamp}".
inline QString kUrlPathChapterContent(qint64 bookId, qint64 chapterId)
{
    return QStringLiteral("/lisToRead/sdk/{partnerId}/chapter/%1/%2/content/{timestamp}").arg(bookId).arg(chapterId);
}

// The configuration document fetched by the tab bar.
inline QString kUrlPathConfig()
{
    return QStringLiteral("/lisToRead/sdk/{partnerId}/config/{timestamp}");
}

} // namespace moxsdk
