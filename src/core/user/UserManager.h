#pragma once

#include "ReaderMoxSDK/core/user/SdkUser.h"

#include <optional>

namespace moxsdk {

// Holds the current device user, read from "sdkuser" on first access.
// Main thread only.
class UserManager {
public:
    static UserManager& shared();

    const std::optional<SdkUser>& sdkuser() const { return m_sdkuser; }
    void setSdkuser(const std::optional<SdkUser>& user) { m_sdkuser = user; }

    // The current user's id, 0 while there is none.
    qint64 currentUserId() const { return m_sdkuser ? m_sdkuser->userId : 0; }

    // The stored device user file; absent when missing, unreadable or empty.
    static std::optional<SdkUser> readStoredUser();

private:
    UserManager();

    std::optional<SdkUser> m_sdkuser;
};

} // namespace moxsdk
