#pragma once

#include "ShelfChapterFields.h"

// The chapter where the user left off, as the server shelf knows it.
class BookmarkChapter : public ShelfChapterFields, public JsonModel<BookmarkChapter> { };
