/*
 * A banner cell is only a white-backed image view, stretched over the whole cell and cropped to
 * fill it; the carousel sets the image through imageView().
 */
#include "ReaderMoxSDK/storefront/cells/BookCityBannerItemCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

namespace moxsdk {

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

} // namespace moxsdk
