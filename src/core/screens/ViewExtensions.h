#pragma once

#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <optional>

namespace moxsdk {

// The screen that owns a view: the first controller found going up from the
// view's parent; none for a view without parent.
inline ViewController* currentVC(const QWidget* view)
{
    return view ? ViewController::owning(view) : nullptr;
}

// A view or screen of the registered class named `name` (by default T's own
// name), or a plain T when the registry makes nothing of that class.
template <typename T>
T* loadFromNib(const std::optional<QString>& name = std::nullopt)
{
    const QString className = name.value_or(ClassNameProtocol::className<T>());
    if (T* loaded = ClassRegistry::create<T>(className))
        return loaded;
    return new T;
}

} // namespace moxsdk
