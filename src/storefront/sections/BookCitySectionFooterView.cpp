/*
 * On every paint, fills the view's whole rect with kColorF7 to draw the grey gap between store
 * front modules. It has no children and no state.
 */
#include "ReaderMoxSDK/storefront/sections/BookCitySectionFooterView.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include <QPainter>

namespace moxsdk {

BookCitySectionFooterView::BookCitySectionFooterView(QWidget* parent)
    : ReusableView(parent)
{
}

void BookCitySectionFooterView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kColorF7);
}

} // namespace moxsdk
