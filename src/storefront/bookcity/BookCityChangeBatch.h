#pragma once

#include "ReaderMoxSDK/core/models/BookCityModel.h"

#include <optional>

namespace moxsdk {

// "换一换" of the change modules: each tap shows the next batch of the
// module's items, so that every item comes round. The last batch is filled
// up from the start of the list; a module with no more items than one batch
// keeps showing all of them.
namespace BookCityChangeBatch {

// The batch size of a change module; none for other modules.
std::optional<int> batchSize(const BookCityModel& module);
// Moves the module to its next batch (step and changeArray). Returns whether
// the module is a change module.
bool showNextBatch(BookCityModel& module);

} // namespace BookCityChangeBatch

} // namespace moxsdk
