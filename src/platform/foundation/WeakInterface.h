#pragma once

#include <QObject>
#include <QPointer>

// A weak reference to an implementation of an abstract interface. The
// implementation must be a QObject: the reference reads as none once that
// object is destroyed. Anything else reads as none from the start.
template<typename Interface>
class WeakInterface {
public:
    WeakInterface() = default;
    WeakInterface(Interface* target) { *this = target; }

    WeakInterface& operator=(Interface* target)
    {
        m_target = target;
        m_guard = dynamic_cast<QObject*>(target);
        return *this;
    }

    Interface* get() const { return m_guard ? m_target : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Interface* m_target = nullptr;
    QPointer<QObject> m_guard;
};
