#pragma once

namespace moxsdk {

// Registers this library's screens by class name and its route patterns.
// The facade calls it once at start-up, before the tab roots' stand-ins are
// filled in, so a screen registered here replaces its stand-in.
void registerBooksScreens();

} // namespace moxsdk
