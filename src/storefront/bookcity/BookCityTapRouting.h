#pragma once

#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/network/requests/BookCityType.h"

namespace moxsdk {

class BaseViewController;

// Where a tap on a channel page's cell leads, by the module and the page's
// kind. Banners, rank strips and advertisements handle their own taps.
namespace BookCityTapRouting {

// page: the channel page, which becomes the presenter on the embedded home
// page when the host has set none.
void route(const BookCityModel& module, int row, BookCityType pageKind, BaseViewController* page);

} // namespace BookCityTapRouting

} // namespace moxsdk
