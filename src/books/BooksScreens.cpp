#include "BooksScreens.h"

#include "shelf/BookShelfScreens.h"

void registerBooksScreens()
{
    registerShelfScreens();
}
