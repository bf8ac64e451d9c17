#include "BooksScreens.h"

#include "search/BookSearchViewController.h"

#include "route/UrlRouteProtocol.h"

void registerBooksScreens()
{
    registerUrlRoute<BookSearchViewController>();
}
