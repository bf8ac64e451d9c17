#pragma once

namespace moxsdk {

// Registers the end-of-book page's route; part of the reader's registration.
void registerEndPageScreens();

} // namespace moxsdk
