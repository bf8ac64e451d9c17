#pragma once

namespace moxsdk {

// Registers the shelf tab root and the screens it pushes by class name.
void registerShelfScreens();

} // namespace moxsdk
