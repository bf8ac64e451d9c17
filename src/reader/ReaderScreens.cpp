#include "ReaderScreens.h"

#include "endpage/EndPageScreens.h"
#include "screen/BookReaderViewController.h"

#include "route/UrlRouteProtocol.h"

void registerReaderScreens()
{
    registerUrlRoute<BookReaderViewController>();
    registerEndPageScreens();
}
