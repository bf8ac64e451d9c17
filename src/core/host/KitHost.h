#pragma once

#include <QPointer>

namespace moxsdk {

class QHReadChapterPlaceholderDelegate;

class BookCellAdDelegate;
class BookEndViewControllerAdDelegate;
class BookReaderViewControllerAdDelegate;
namespace kit {
class TabBarController;
}
class ViewController;

// What the kit's screens and router reach of the facade besides SdkHost: its
// answers to the advertisement requests and the kit's presentation state.
// The facade fills it once, when it is first created; until then the
// pointers are none and nothing is forwarded. Main thread only.
struct KitHost {
    static KitHost& shared();

    QHReadChapterPlaceholderDelegate* placeholderDelegate = nullptr;
    BookReaderViewControllerAdDelegate* readerAdDelegate = nullptr;
    BookEndViewControllerAdDelegate* bookEndAdDelegate = nullptr;
    BookCellAdDelegate* bookCellAdDelegate = nullptr;

    // The kit's live tab bar (none once its stack is dismissed) and the host
    // screen the stack is presented from.
    QPointer<kit::TabBarController> tabBarController;
    QPointer<ViewController> presentingViewController;
};

} // namespace moxsdk
