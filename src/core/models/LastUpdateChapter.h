#pragma once

#include "ReaderMoxSDK/core/models/ShelfChapterFields.h"

namespace moxsdk {

// The newest chapter of a book on the server shelf.
class LastUpdateChapter : public ShelfChapterFields, public JsonModel<LastUpdateChapter> { };

} // namespace moxsdk
