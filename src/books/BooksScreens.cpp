#include "BooksScreens.h"

void registerBooksScreens()
{
}
