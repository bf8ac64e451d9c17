#pragma once

#include <functional>

namespace moxsdk {

class RefreshFooter;
class RefreshHeader;
class ScrollView;

// The pull controls every list screen installs.

// The pull-down header without its last-update label.
RefreshHeader* refreshHeader(ScrollView* scrollView, std::function<void()> handler);
// The auto-loading footer: no idle title, fading in as it is pulled into view.
RefreshFooter* refreshFooter(ScrollView* scrollView, std::function<void()> handler);

} // namespace moxsdk
