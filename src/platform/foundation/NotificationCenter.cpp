/*
 * Dispatches named notifications to observer callbacks registered per owner QObject. Registrations
 * live in a vector of shared pointers. The center watches each owner's destruction once and then
 * removes that owner's entries. Every removal marks entries removed, so a post already under way
 * skips them.
 */
#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace moxsdk {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject* owner, const QString& name, Observer observer)
{
    // A null owner or an empty callback is ignored rather than stored.
    if (!owner || !observer)
        return;
    m_registrations.push_back(std::make_shared<Registration>(Registration { owner, name, std::move(observer) }));
    // Keeps one destroyed() connection per owner, however many names it observes.
    if (m_watchedOwners.contains(owner))
        return;
    m_watchedOwners.insert(owner);
    // A widget emits destroyed() before its QPointers are cleared: match the
    // owner itself too.
    connect(owner, &QObject::destroyed, this, [this, owner] {
        m_watchedOwners.remove(owner);
        removeWhere([owner](const Registration& registration) {
            // Also sweeps out entries whose owner has already gone null.
            return registration.owner.isNull() || registration.owner.data() == owner;
        });
    });
}

void NotificationCenter::removeObserver(QObject* owner)
{
    // Removes every name the owner observes; the destroyed() watch stays until the owner is
    // destroyed.
    removeWhere([owner](const Registration& registration) { return registration.owner == owner; });
}

void NotificationCenter::removeObserver(QObject* owner, const QString& name)
{
    removeWhere([owner, &name](const Registration& registration) {
        return registration.owner == owner && registration.name == name;
    });
}

void NotificationCenter::post(const QString& name, QObject* object, const QVariantMap& userInfo)
{
    const Notification notification { name, object, userInfo };
    // A snapshot, each entry kept alive through its call, so observers can
    // change the registrations (even remove themselves) while it runs.
    std::vector<RegistrationPtr> receivers;
    std::copy_if(m_registrations.begin(), m_registrations.end(), std::back_inserter(receivers),
        [&name](const RegistrationPtr& registration) { return registration->name == name; });
    for (const RegistrationPtr& registration : receivers) {
        // Skips an observer removed by an earlier callback of this same post.
        if (!registration->removed)
            registration->observer(notification);
    }
}

void NotificationCenter::removeWhere(const std::function<bool(const Registration&)>& condition)
{
    const auto removed = std::remove_if(m_registrations.begin(), m_registrations.end(),
        [&condition](const RegistrationPtr& registration) {
            if (!condition(*registration))
                return false;
            // The entry is marked before it is erased, so snapshots holding it see it as gone.
            registration->removed = true;
            return true;
        });
    m_registrations.erase(removed, m_registrations.end());
}

} // namespace moxsdk
