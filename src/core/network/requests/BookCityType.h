#pragma once

namespace moxsdk {

// The kind of store-front page; the raw value picks the page's path word.
enum class BookCityType { bkSelected = 0, bkBoy = 1, bkGirl = 2, bkCategory = 3, bkHome = 4 };

} // namespace moxsdk
