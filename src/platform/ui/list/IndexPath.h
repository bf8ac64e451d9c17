/*
 * Hashes an IndexPath's section and row so it can key a QHash.
 */
#pragma once

#include "foundation/IndexPath.h"

#include <QHashFunctions>

inline size_t qHash(const IndexPath& path, size_t seed = 0)
{
    return qHashMulti(seed, path.section, path.row);
}
