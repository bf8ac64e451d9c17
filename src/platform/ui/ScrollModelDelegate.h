#pragma once

namespace moxsdk {

class ScrollModel;

// Told of every change of a scroll model's content offset, whoever made it:
// a drag, deceleration, paging, an animation or a direct set.
class ScrollModelDelegate {
public:
    virtual ~ScrollModelDelegate() = default;
    virtual void scrollViewDidScroll(ScrollModel& scrollView) = 0;
};

} // namespace moxsdk
