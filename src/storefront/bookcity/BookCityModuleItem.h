#pragma once

#include <QString>

#include <optional>

namespace moxsdk {

// The module keys of a store-front page; a key outside the list has no case.
enum class BookCityModuleItem {
    topBanner,
    homeGuidance,
    newCmsGuidance,
    groupBillboard,
    fourVerticalChange,
    eightMore,
    groupBillboardTab,
    fiveBook,
    fourHorizonChange,
    eightBookChange,
    titleModule,
    endModule,
    dropDown,
    sdkAdvert,
    sdkAdvertBold,
};

std::optional<BookCityModuleItem> bookCityModuleItem(const QString& rawValue);
QString rawValue(BookCityModuleItem item);

} // namespace moxsdk
