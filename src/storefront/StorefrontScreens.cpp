#include "StorefrontScreens.h"

#include "bookcity/BookCityContentViewController.h"
#include "bookcity/BookCityViewController.h"

#include "ui/ClassRegistry.h"

void registerStorefrontScreens()
{
    ClassRegistry::registerClass<BookCityViewController>(QStringLiteral("BookCityViewController"));
    ClassRegistry::registerClass<BookCityContentViewController>(QStringLiteral("BookCityContentViewController"));
}
