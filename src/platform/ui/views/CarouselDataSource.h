#pragma once

namespace moxsdk {

class Carousel;
class ReusableView;

class CarouselDataSource {
public:
    virtual ~CarouselDataSource() = default;
    virtual int numberOfItems(Carousel* carousel) = 0;
    // Usually a cell dequeued from the carousel.
    virtual ReusableView* cellForItem(Carousel* carousel, int index) = 0;
};

class CarouselDelegate {
public:
    virtual ~CarouselDelegate() = default;
    // Asked on a tap; false keeps the item from being selected.
    virtual bool shouldHighlightItem(Carousel* carousel, int index) { return true; }
    virtual void didSelectItem(Carousel* carousel, int index) { }
};

} // namespace moxsdk
