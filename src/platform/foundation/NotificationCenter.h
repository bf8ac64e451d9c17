#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace moxsdk {

struct Notification {
    QString name;
    // The sender, if any; null once it is destroyed.
    QPointer<QObject> object;
    QVariantMap userInfo;
};

// Posts notifications by name to the observers registered for that name.
// Every observer has an owner and goes away when its owner is destroyed.
// Main thread only: post, add and remove are called on the main thread and
// observers run there, synchronously, inside post. Observers may add or remove
// observers and post again while a notification is being delivered; those
// added during a post do not receive it, those removed before their turn do
// not either.
class NotificationCenter : public QObject {
public:
    using Observer = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    NotificationCenter() = default;

    void addObserver(QObject* owner, const QString& name, Observer observer);
    void removeObserver(QObject* owner);
    void removeObserver(QObject* owner, const QString& name);

    void post(const QString& name, QObject* object = nullptr, const QVariantMap& userInfo = QVariantMap());

private:
    struct Registration {
        QPointer<QObject> owner;
        QString name;
        Observer observer;
        bool removed = false;
    };
    using RegistrationPtr = std::shared_ptr<Registration>;

    void removeWhere(const std::function<bool(const Registration&)>& condition);

    std::vector<RegistrationPtr> m_registrations;
    QSet<QObject*> m_watchedOwners;
};

} // namespace moxsdk
