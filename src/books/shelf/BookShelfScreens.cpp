#include "BookShelfScreens.h"

#include "BookHistoryViewController.h"
#include "BookManageViewController.h"
#include "BookShelfViewController.h"

#include "ui/ClassRegistry.h"

void registerShelfScreens()
{
    ClassRegistry::registerClass<BookShelfViewController>(QStringLiteral("BookShelfViewController"));
    ClassRegistry::registerClass<BookManageViewController>(QStringLiteral("BookManageViewController"));
    ClassRegistry::registerClass<BookHistoryViewController>(QStringLiteral("BookHistoryViewController"));
}
