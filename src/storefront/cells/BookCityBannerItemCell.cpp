#include "BookCityBannerItemCell.h"

#include "StoreFrontStyle.h"

#include "ui/image/ImageView.h"

BookCityBannerItemCell::BookCityBannerItemCell(QWidget* parent)
    : ReusableView(parent)
    , m_imageView(new ImageView(this))
{
    StoreFrontStyle::setBackground(this, Qt::white);
    m_imageView->setContentMode(ImageView::ContentMode::AspectFill);
}

void BookCityBannerItemCell::resizeEvent(QResizeEvent*)
{
    m_imageView->setGeometry(rect());
}
