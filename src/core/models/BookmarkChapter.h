#pragma once

#include "ReaderMoxSDK/core/models/ShelfChapterFields.h"

namespace moxsdk {

// The chapter where the user left off, as the server shelf knows it.
class BookmarkChapter : public ShelfChapterFields, public JsonModel<BookmarkChapter> { };

} // namespace moxsdk
