#pragma once

// The four screen lifecycle messages the host can receive, in their order.
enum class LifecycleMessage { ViewWillAppear, ViewDidAppear, ViewWillDisappear, ViewDidDisappear };
