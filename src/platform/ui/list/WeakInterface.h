#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <cstddef>

namespace moxsdk {

// A non-owning reference to an interface that a QObject implements (a
// screen acting as data source or delegate). It reads as null once the
// object is gone, so a list never calls into a destroyed screen.
template <class Interface>
class WeakInterface {
public:
    WeakInterface() = default;
    WeakInterface(std::nullptr_t) { }

    template <class T>
        requires std::derived_from<T, QObject> && std::derived_from<T, Interface>
    WeakInterface(T* object)
        : m_object(object)
        , m_interface(object)
    {
    }

    Interface* get() const { return m_object ? m_interface : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QObject> m_object;
    Interface* m_interface = nullptr;
};

} // namespace moxsdk
