#pragma once

#include "ReaderMoxSDK/platform/foundation/IndexPath.h"

#include <QRectF>

#include <compare>

namespace moxsdk {

// What a list shows at a place: a cell, or a section's header or footer.
enum class ElementKind { Header, Cell, Footer };

struct ElementKey {
    ElementKind kind = ElementKind::Cell;
    IndexPath indexPath;

    auto operator<=>(const ElementKey&) const = default;
};

inline size_t qHash(const ElementKey& key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.kind), key.indexPath);
}

// One element's frame in content coordinates.
struct LayoutAttributes {
    ElementKey key;
    QRectF frame;

    ElementKind kind() const { return key.kind; }
    IndexPath indexPath() const { return key.indexPath; }
};

} // namespace moxsdk
