#include "BooksScreens.h"

#include "chapters/ChapterListViewController.h"
#include "detail/BookDetailViewController.h"
#include "search/BookSearchViewController.h"
#include "shelf/BookShelfScreens.h"

#include "route/UrlRouteProtocol.h"

void registerBooksScreens()
{
    registerShelfScreens();
    registerUrlRoute<BookSearchViewController>();
    registerUrlRoute<BookDetailViewController>();
    registerUrlRoute<ChapterListViewController>();
}
