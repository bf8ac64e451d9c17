#include "BooksScreens.h"

#include "chapters/ChapterListViewController.h"
#include "detail/BookDetailViewController.h"

#include "route/UrlRouteProtocol.h"

void registerBooksScreens()
{
    registerUrlRoute<BookDetailViewController>();
    registerUrlRoute<ChapterListViewController>();
}
