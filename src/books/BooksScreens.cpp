#include "BooksScreens.h"

#include "search/BookSearchViewController.h"
#include "shelf/BookShelfScreens.h"

#include "route/UrlRouteProtocol.h"

void registerBooksScreens()
{
    registerShelfScreens();
    registerUrlRoute<BookSearchViewController>();
}
