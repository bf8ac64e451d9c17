#include "ReaderScreens.h"

#include "screen/BookReaderViewController.h"

#include "route/UrlRouteProtocol.h"

void registerReaderScreens()
{
    registerUrlRoute<BookReaderViewController>();
}
