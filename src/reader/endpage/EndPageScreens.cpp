/*
 * Registers BookPageEndViewController with the URL router, so links that match its routeRegexKey
 * open the end page.
 */
#include "ReaderMoxSDK/reader/endpage/EndPageScreens.h"

#include "ReaderMoxSDK/reader/endpage/BookPageEndViewController.h"

#include "ReaderMoxSDK/core/route/UrlRouteProtocol.h"

namespace moxsdk {

void registerEndPageScreens()
{
    registerUrlRoute<BookPageEndViewController>();
}

} // namespace moxsdk
