/*
 * Registers the shelf tab root, the batch management screen and the history screen with
 * ClassRegistry under their class names. After this, code that holds only a name can create them.
 */
#include "ReaderMoxSDK/books/shelf/BookShelfScreens.h"

#include "ReaderMoxSDK/books/shelf/BookHistoryViewController.h"
#include "ReaderMoxSDK/books/shelf/BookManageViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"

#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"

namespace moxsdk {

void registerShelfScreens()
{
    ClassRegistry::registerClass<BookShelfViewController>(QStringLiteral("BookShelfViewController"));
    ClassRegistry::registerClass<BookManageViewController>(QStringLiteral("BookManageViewController"));
    ClassRegistry::registerClass<BookHistoryViewController>(QStringLiteral("BookHistoryViewController"));
}

} // namespace moxsdk
