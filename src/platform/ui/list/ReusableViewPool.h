#pragma once

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace moxsdk {

// The reuse identifier of a cell class: its class name.
template <ClassNameProtocol::DeclaresQObject T>
QString classReuseIdentifier()
{
    return ClassNameProtocol::className<T>();
}

// Makes views by reuse identifier and keeps the ones that scrolled away for
// the next request of the same identifier. Views are children of the host.
class ReusableViewPool {
public:
    using Factory = std::function<ReusableView*()>;

    explicit ReusableViewPool(QWidget* host);

    void registerClass(const QString& identifier, Factory factory);
    // Views made through the class-name registry, the class name being the
    // identifier.
    void registerClassName(const QString& className);
    template <ClassNameProtocol::DeclaresQObject T>
    void registerClass()
    {
        const QString name = classReuseIdentifier<T>();
        if (!ClassRegistry::contains(name))
            ClassRegistry::registerClass<T>(name);
        registerClassName(name);
    }
    bool isRegistered(const QString& identifier) const { return m_factories.contains(identifier); }

    // A recycled view (prepared for reuse) or a new one; null for an
    // identifier nobody registered.
    ReusableView* dequeue(const QString& identifier);
    // Hides the view for later reuse; a view without a registered identifier
    // is deleted.
    void recycle(ReusableView* view);

    int createdCount() const { return m_createdCount; }

private:
    QWidget* m_host;
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<QPointer<ReusableView>>> m_free;
    int m_createdCount = 0;
};

} // namespace moxsdk
