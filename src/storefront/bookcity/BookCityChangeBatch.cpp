/*
 * Pages through the items of a "change" module. batchSize gives 4, 5 or 8 for the change module
 * types and none for all others. showNextBatch moves the step one batch on and copies that batch
 * into changeArray, wrapping indexes round the item list.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityChangeBatch.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleItem.h"

namespace moxsdk {

namespace BookCityChangeBatch {

std::optional<int> batchSize(const BookCityModel& module)
{
    // A type string the table does not know falls back to titleModule, which takes the default
    // branch and gives no size.
    switch (bookCityModuleItem(module.moduleType).value_or(BookCityModuleItem::titleModule)) {
    case BookCityModuleItem::fourVerticalChange:
    case BookCityModuleItem::fourHorizonChange:
        return 4;
    case BookCityModuleItem::fiveBook:
        return 5;
    case BookCityModuleItem::eightBookChange:
        return 8;
    default:
        return std::nullopt;
    }
}

bool showNextBatch(BookCityModel& module)
{
    const std::optional<int> size = batchSize(module);
    if (!size)
        return false;
    const qsizetype count = module.items.size();
    // This also covers an empty list: step becomes 0 and changeArray is left empty.
    if (count <= *size) {
        module.step = 0;
        module.changeArray = module.items;
        return true;
    }
    // For example, 10 items in batches of 4 give 3 batches; from step 1 the next step is 2,
    // showing items 8, 9, 0 and 1.
    const qint64 batches = (count + *size - 1) / *size;
    // A step from an earlier answer may lie anywhere.
    const qint64 current = module.step >= 0 && module.step < batches ? module.step : batches - 1;
    module.step = (current + 1) % batches;
    QList<BookListModel> batch;
    batch.reserve(*size);
    for (qint64 i = 0; i < *size; ++i)
        batch.append(module.items.at((module.step * *size + i) % count));
    module.changeArray = batch;
    return true;
}

} // namespace BookCityChangeBatch

} // namespace moxsdk
