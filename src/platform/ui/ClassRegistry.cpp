/*
 * Keeps one process-wide table from class name to factory; a name's factory makes a new object
 * each time create is called.
 */
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"

namespace moxsdk {

QHash<QString, ClassRegistry::Factory>& ClassRegistry::factories()
{
    // A function-local static is built on first use, so registrations made during other files'
    // static initialisation find the table ready.
    static QHash<QString, Factory> table;
    return table;
}

void ClassRegistry::registerFactory(const QString& name, Factory factory)
{
    // An empty name or an empty factory is ignored.
    if (name.isEmpty() || !factory)
        return;
    factories().insert(name, std::move(factory));
}

bool ClassRegistry::contains(const QString& name)
{
    return factories().contains(name);
}

QObject* ClassRegistry::create(const QString& name)
{
    const auto it = factories().constFind(name);
    return it == factories().constEnd() ? nullptr : (*it)();
}

} // namespace moxsdk
