#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <mutex>

namespace moxsdk {

// What the tests read back: the analytics events the collector received and
// the recent requests, newest last.
class ActivityLog {
public:
    static constexpr qsizetype MaxRequests = 500;

    void addEvent(const QJsonValue& event);
    void addRequest(const QJsonObject& request);
    QJsonArray events() const;
    QJsonArray requests() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QJsonArray m_events;
    QJsonArray m_requests;
};

} // namespace moxsdk
