#pragma once

#include <QString>

#include <optional>

namespace moxsdk {

// The billboard the store front asked the rank screen to show first, kept
// under "SeletedRank" as "topLabelType,billboardId" ("2,45").
namespace RankSelection {

// The stored text, when there is one.
std::optional<QString> stored();
void clear();
// The page it asks for: 1 (girls) when the first field is "2", else 0.
int pageIndex(const QString& selection);
// The last field as a billboard id; none when it is not a number.
std::optional<qint64> billboardId(const QString& selection);

} // namespace RankSelection

} // namespace moxsdk
