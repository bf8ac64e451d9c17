#pragma once

#include "host/LifecycleReporter.h"

// Hands the screens' lifecycle reports to the facade's host delegate and
// gives them the facade's page table.
class HostLifecycleReporter : public LifecycleReporter {
public:
    bool implements(LifecycleMessage message) const override;
    void send(LifecycleMessage message, ViewController* viewController, const QVariantMap& parameter) override;
    const QList<QVariantMap>& pageMap() const override;
};
