#pragma once

#include <QHash>
#include <QString>

#include <mutex>

namespace moxsdk {

// Device users registered through the login request: one stable user id per
// device flag, kept in memory.
class DeviceUsers {
public:
    static constexpr qint64 FirstUserId = 100001;

    // The user id of the device, registering it on first sight; isNew tells which.
    qint64 userId(const QString& deviceFlag, bool* isNew);
    void clear();

private:
    std::mutex m_mutex;
    QHash<QString, qint64> m_users;
    qint64 m_nextId = FirstUserId;
};

} // namespace moxsdk
