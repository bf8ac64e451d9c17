/*
 * Registers the books library's screens: the shelf's screens through their own registrar first,
 * then the search, detail and chapter-list controllers, each as a URL route under its route
 * pattern.
 */
#include "ReaderMoxSDK/books/BooksScreens.h"

#include "ReaderMoxSDK/books/chapters/ChapterListViewController.h"
#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"
#include "ReaderMoxSDK/books/search/BookSearchViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfScreens.h"

#include "ReaderMoxSDK/core/route/UrlRouteProtocol.h"

namespace moxsdk {

void registerBooksScreens()
{
    registerShelfScreens();
    registerUrlRoute<BookSearchViewController>();
    registerUrlRoute<BookDetailViewController>();
    registerUrlRoute<ChapterListViewController>();
}

} // namespace moxsdk
