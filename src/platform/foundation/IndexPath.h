#pragma once

#include <QHashFunctions>

#include <compare>

namespace moxsdk {

// A position in a sectioned list: the row of a table or the item of a
// collection (the same number under two names).
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    static IndexPath forItem(int item, int section) { return { section, item }; }

    auto operator<=>(const IndexPath&) const = default;
};

inline size_t qHash(const IndexPath& path, size_t seed = 0)
{
    return qHashMulti(seed, path.section, path.row);
}

} // namespace moxsdk
