#include "BookCitySectionFooterView.h"

#include "utils/KitConstants.h"

#include <QPainter>

BookCitySectionFooterView::BookCitySectionFooterView(QWidget* parent)
    : ReusableView(parent)
{
}

void BookCitySectionFooterView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kColorF7);
}
