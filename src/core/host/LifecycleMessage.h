#pragma once

namespace moxsdk {

// The four screen lifecycle messages the host can receive, in their order.
enum class LifecycleMessage { ViewWillAppear, ViewDidAppear, ViewWillDisappear, ViewDidDisappear };

} // namespace moxsdk
