#pragma once

#include <QString>

#include <optional>

namespace moxsdk {

// The host's partner credentials as the client reads them. The facade fills
// them from the host's configuration call; until then both are absent and no
// request is sent. Main thread only.
class SdkCredentials {
public:
    static SdkCredentials& shared();

    std::optional<QString> appid() const { return m_appid; }
    std::optional<QString> secret() const { return m_secret; }
    void setAppid(std::optional<QString> appid) { m_appid = std::move(appid); }
    void setSecret(std::optional<QString> secret) { m_secret = std::move(secret); }

    // Both present; an empty text counts as present.
    bool isComplete() const { return m_appid.has_value() && m_secret.has_value(); }

private:
    SdkCredentials() = default;

    std::optional<QString> m_appid;
    std::optional<QString> m_secret;
};

} // namespace moxsdk
