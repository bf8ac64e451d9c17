#include "StorefrontScreens.h"

#include "bookcity/BookCityContentViewController.h"
#include "bookcity/BookCityViewController.h"
#include "category/BookCategoryViewController.h"
#include "category/BookSortViewController.h"
#include "rank/BookRankChildViewController.h"
#include "rank/BookRankViewController.h"

#include "route/UrlRouteProtocol.h"

#include "ui/ClassRegistry.h"

void registerStorefrontScreens()
{
    ClassRegistry::registerClass<BookCityViewController>(QStringLiteral("BookCityViewController"));
    ClassRegistry::registerClass<BookCityContentViewController>(QStringLiteral("BookCityContentViewController"));
    ClassRegistry::registerClass<BookSortViewController>(QStringLiteral("BookSortViewController"));
    ClassRegistry::registerClass<BookRankChildViewController>(QStringLiteral("BookRankChildViewController"));
    registerUrlRoute<BookCategoryViewController>();
    registerUrlRoute<BookRankViewController>();
}
