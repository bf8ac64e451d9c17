/*
 * Shows a guidance tile: an image in a container with 4-point corners, above a centred title 20
 * high. setBooklist records the model for analytics and fades in the button image from its URL
 * with no placeholder. Only the resize handler positions the children.
 */
#include "ReaderMoxSDK/storefront/cells/BookCityGuideCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>
#include <QUrl>

namespace moxsdk {

BookCityGuideCell::BookCityGuideCell(QWidget* parent)
    : ReusableView(parent)
    , m_containerView(new QWidget(this))
    , m_ivCover(StoreFrontStyle::cover(m_containerView, 4))
    , m_lbTitle(StoreFrontStyle::label(this, 12, kColor4A))
{
    ViewLayer::setCornerRadius(m_containerView, 4);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_lbTitle->setAlignment(Qt::AlignCenter);
}

void BookCityGuideCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    BookAnalytics::setStatBookModel(this, booklist);
    m_lbTitle->setText(booklist.title);
    m_ivCover->setImageUrl(QUrl(booklist.buttonImgPath), QImage(), ImageView::Transition::Fade);
}

void BookCityGuideCell::resizeEvent(QResizeEvent*)
{
    // The image sits in the lower part; the row's spacing is its top.
    const int imageHeight = qRound(40.0 * width() / 103);
    // Keeps a 40:103 shape, so a 103-wide cell gets a 40-high image that ends 20 above the bottom,
    // just over the title.
    m_containerView->setGeometry(0, height() - imageHeight - 20, width(), imageHeight);
    m_ivCover->setGeometry(m_containerView->rect());
    m_lbTitle->setGeometry(0, height() - 20, width(), 20);
}

} // namespace moxsdk
