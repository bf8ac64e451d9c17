#pragma once

#include <functional>

namespace moxsdk {

class ViewController;

// Bar buttons of the tab roots. Each sets a 40 × 40 button as the screen's
// bar item; a tap runs the action.

// The kit's back button as the left item.
void createLeftBarItem(ViewController* screen, std::function<void()> action);
// The search button as the right item.
void createRightBarItem(ViewController* screen, std::function<void()> action);

// Opens the search screen.
void toSearch();

} // namespace moxsdk
