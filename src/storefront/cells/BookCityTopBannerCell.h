#pragma once

#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/network/requests/BookCityType.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"
#include "ReaderMoxSDK/platform/ui/views/CarouselDataSource.h"

#include <optional>

namespace moxsdk {

class Carousel;

// The banner module: a carousel of banner images, sliding every 2 s when
// there are two or more. A tap on an image opens its book.
class BookCityTopBannerCell : public ReusableView, public CarouselDataSource, public CarouselDelegate {
    Q_OBJECT
public:
    static constexpr qreal kSlideInterval = 2.0;

    explicit BookCityTopBannerCell(QWidget* parent = nullptr);

    Carousel* pagerView() const { return m_pagerView; }
    // The kind of page showing the cell; set before the module.
    std::optional<BookCityType> bookType;
    const BookCityModel& bkModel() const { return m_bkModel; }
    void setBkModel(const BookCityModel& bkModel);

    int numberOfItems(Carousel* carousel) override;
    ReusableView* cellForItem(Carousel* carousel, int index) override;
    bool shouldHighlightItem(Carousel* carousel, int index) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Carousel* m_pagerView;
    BookCityModel m_bkModel;
};

} // namespace moxsdk
