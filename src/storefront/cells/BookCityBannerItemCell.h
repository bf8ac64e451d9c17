#pragma once

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

namespace moxsdk {

class ImageView;

// One banner image of the banner carousel.
class BookCityBannerItemCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityBannerItemCell(QWidget* parent = nullptr);

    ImageView* imageView() const { return m_imageView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_imageView;
};

} // namespace moxsdk
