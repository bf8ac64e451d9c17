#pragma once

#include "ShelfChapterFields.h"

// The newest chapter of a book on the server shelf.
class LastUpdateChapter : public ShelfChapterFields, public JsonModel<LastUpdateChapter> { };
