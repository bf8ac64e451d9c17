#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <type_traits>

namespace moxsdk {

// A class's name without its namespace: the name of a screen's or cell's
// interface file and a cell's reuse identifier.
namespace ClassNameProtocol {

// A class that declares Q_OBJECT itself. Only such a class has a meta-object,
// and so a name, of its own: one without passes under its base's name, and
// two of them would share one reuse identifier or registry entry.
template <class T>
concept DeclaresQObject = std::is_same_v<decltype(&T::qt_metacall), int (T::*)(QMetaObject::Call, int, void**)>;

// The name after the last "::", or the whole name when it has none.
QString className(const QMetaObject& meta);

template <DeclaresQObject T>
QString className()
{
    return className(T::staticMetaObject);
}

inline QString className(const QObject& object)
{
    return className(*object.metaObject());
}

} // namespace ClassNameProtocol

} // namespace moxsdk
