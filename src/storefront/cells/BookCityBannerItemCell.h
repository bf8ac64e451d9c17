#pragma once

#include "ui/list/ReusableView.h"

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
