#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

// A class's name without its namespace: the name of a screen's or cell's
// interface file and a cell's reuse identifier.
namespace ClassNameProtocol {

// The name after the last "::", or the whole name when it has none.
QString className(const QMetaObject& meta);

template <class T>
QString className()
{
    return className(T::staticMetaObject);
}

inline QString className(const QObject& object)
{
    return className(*object.metaObject());
}

} // namespace ClassNameProtocol
