/*
 * Turns the seconds from date to now into a relative time label, using floored buckets of a
 * minute, an hour, a day and 30 days.
 */
#include "ReaderMoxSDK/core/utils/RelativeTime.h"

namespace moxsdk {

QString callTimeAfterNow(const QDateTime& date, const QDateTime& now)
{
    const qint64 seconds = date.secsTo(now);
    // A future date gives negative seconds and lands here as "刚刚"; 3599 seconds reads as 59
    // minutes.
    if (seconds < 3600) {
        const qint64 minutes = seconds / 60;
        return minutes <= 0 ? QStringLiteral("刚刚") : QString::number(minutes) + QStringLiteral("分钟前");
    }
    if (seconds < 86400)
        return QString::number(seconds / 3600) + QStringLiteral("小时前");
    if (seconds < 2592000)
        return QString::number(seconds / 86400) + QStringLiteral("天前");
    // From 2592000 seconds (30 days) onward, the date is shown in local time.
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace moxsdk
