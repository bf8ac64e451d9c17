#include "BookCityBannerItemCell.h"

#include "ui/image/ImageView.h"

BookCityBannerItemCell::BookCityBannerItemCell(QWidget* parent)
    : ReusableView(parent)
    , m_imageView(new ImageView(this))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_imageView->setContentMode(ImageView::ContentMode::AspectFill);
}

void BookCityBannerItemCell::resizeEvent(QResizeEvent*)
{
    m_imageView->setGeometry(rect());
}
