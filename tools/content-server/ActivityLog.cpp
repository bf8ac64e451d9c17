/*
 * Keeps the analytics events and the recent requests behind one mutex, so handlers on any thread
 * can append while tests read copies. Requests are capped at MaxRequests, and the oldest are
 * dropped first.
 */
#include "ActivityLog.h"

namespace moxsdk {

void ActivityLog::addEvent(const QJsonValue& event)
{
    std::lock_guard lock(m_mutex);
    m_events.append(event);
}

void ActivityLog::addRequest(const QJsonObject& request)
{
    std::lock_guard lock(m_mutex);
    m_requests.append(request);
    // Appending one request at a time means this loop removes at most one entry per call once the
    // cap is reached.
    while (m_requests.size() > MaxRequests)
        m_requests.removeFirst();
}

QJsonArray ActivityLog::events() const
{
    std::lock_guard lock(m_mutex);
    return m_events;
}

QJsonArray ActivityLog::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void ActivityLog::clear()
{
    std::lock_guard lock(m_mutex);
    m_events = {};
    m_requests = {};
}

} // namespace moxsdk
