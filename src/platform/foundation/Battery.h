#pragma once

#include <QString>

namespace moxsdk {

// The device's battery as the reader's indicator reads it. The level is
// reported only while monitoring is on. On Linux it comes from the power
// supply class; a machine without a battery reports an unknown level.
class Battery {
public:
    static Battery& shared();

    // A battery read from another power-supply folder (tests).
    explicit Battery(QString powerSupplyRoot);

    bool isMonitoringEnabled() const { return m_monitoring; }
    void setMonitoringEnabled(bool enabled) { m_monitoring = enabled; }

    // 0.0 to 1.0; -1 when monitoring is off or the level is unknown.
    float level() const;

private:
    QString m_root;
    bool m_monitoring = false;
};

} // namespace moxsdk
