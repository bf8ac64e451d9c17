/*
 * Registers the book reader screen for URL routing, then the end-page screens.
 */
#include "ReaderMoxSDK/reader/ReaderScreens.h"

#include "ReaderMoxSDK/reader/endpage/EndPageScreens.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/core/route/UrlRouteProtocol.h"

namespace moxsdk {

void registerReaderScreens()
{
    registerUrlRoute<BookReaderViewController>();
    registerEndPageScreens();
}

} // namespace moxsdk
