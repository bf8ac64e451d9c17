#pragma once

#include "ReaderMoxSDK/platform/ui/Clock.h"

#include <QDateTime>
#include <QString>

namespace moxsdk {

// How long ago a date was: "刚刚" under a minute or in the future, then whole
// minutes "分钟前", hours "小时前", days "天前" under 30 days, else the local
// date "yyyy-MM-dd".
QString callTimeAfterNow(const QDateTime& date, const QDateTime& now = Clock::current().currentDateTime());

} // namespace moxsdk
