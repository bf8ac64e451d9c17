#include "EndPageScreens.h"

#include "BookPageEndViewController.h"

#include "route/UrlRouteProtocol.h"

void registerEndPageScreens()
{
    registerUrlRoute<BookPageEndViewController>();
}
