/*
 * Hands out sequential user ids per device flag under a mutex, so concurrent logins never get the
 * same id.
 */
#include "DeviceUsers.h"

namespace moxsdk {

qint64 DeviceUsers::userId(const QString& deviceFlag, bool* isNew)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_users.constFind(deviceFlag);
    *isNew = it == m_users.constEnd();
    if (!*isNew)
        return *it;
    const qint64 id = m_nextId++;
    m_users.insert(deviceFlag, id);
    return id;
}

void DeviceUsers::clear()
{
    std::lock_guard lock(m_mutex);
    m_users.clear();
    m_nextId = FirstUserId;
}

} // namespace moxsdk
