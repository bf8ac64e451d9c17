#pragma once

#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace moxsdk {

// Makes views and screens by class name: our stand-in for loading an
// interface file named after the class. Main thread only.
class ClassRegistry {
public:
    using Factory = std::function<QObject*()>;

    template <ClassNameProtocol::DeclaresQObject T>
    static void registerClass(const QString& name)
    {
        registerFactory(name, [] { return static_cast<QObject*>(new T); });
    }
    // A later registration of the same name replaces the former.
    static void registerFactory(const QString& name, Factory factory);
    static bool contains(const QString& name);

    // A new parentless object (the caller owns it), or none for an unknown name.
    static QObject* create(const QString& name);
    // None when the name is unknown or makes an object of another class.
    template <typename T>
    static T* create(const QString& name)
    {
        QObject* object = create(name);
        T* typed = qobject_cast<T*>(object);
        if (!typed)
            delete object;
        return typed;
    }

private:
    static QHash<QString, Factory>& factories();
};

} // namespace moxsdk
