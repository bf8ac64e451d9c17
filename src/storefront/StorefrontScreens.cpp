/*
 * Registers four store-front screen classes with ClassRegistry under names that spell their own
 * class names, and gives the category and rank pages URL routes. It must run before anything looks
 * these screens up by name or route.
 */
#include "ReaderMoxSDK/storefront/StorefrontScreens.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityViewController.h"
#include "ReaderMoxSDK/storefront/category/BookCategoryViewController.h"
#include "ReaderMoxSDK/storefront/category/BookSortViewController.h"
#include "ReaderMoxSDK/storefront/rank/BookRankChildViewController.h"
#include "ReaderMoxSDK/storefront/rank/BookRankViewController.h"

#include "ReaderMoxSDK/core/route/UrlRouteProtocol.h"

#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"

namespace moxsdk {

void registerStorefrontScreens()
{
    // Each string is the class name as written in code; a misspelt name would register the class
    // under a different key.
    ClassRegistry::registerClass<BookCityViewController>(QStringLiteral("BookCityViewController"));
    ClassRegistry::registerClass<BookCityContentViewController>(QStringLiteral("BookCityContentViewController"));
    ClassRegistry::registerClass<BookSortViewController>(QStringLiteral("BookSortViewController"));
    ClassRegistry::registerClass<BookRankChildViewController>(QStringLiteral("BookRankChildViewController"));
    // Route registration takes only the type, so these two pages need no name string here.
    registerUrlRoute<BookCategoryViewController>();
    registerUrlRoute<BookRankViewController>();
}

} // namespace moxsdk
