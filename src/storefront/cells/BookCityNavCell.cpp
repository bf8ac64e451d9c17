/*
 * A navigation tile: a square cover centred near the top of the cell, with a one-line centred
 * title below it. setBooklist keeps the model and fills both views. resizeEvent places both views
 * from the current width on every resize.
 */
#include "ReaderMoxSDK/storefront/cells/BookCityNavCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>
#include <QUrl>

namespace moxsdk {

BookCityNavCell::BookCityNavCell(QWidget* parent)
    : ReusableView(parent)
    , m_ivCover(new ImageView(this))
    , m_lbTitle(StoreFrontStyle::label(this, 13, kColor4A))
{
    m_ivCover->setContentMode(ImageView::ContentMode::AspectFit);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_lbTitle->setAlignment(Qt::AlignCenter);
}

void BookCityNavCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    m_lbTitle->setText(booklist.title);
    // The cover URL is taken as given. The named nav image, fetched through SDKImageLoader and
    // turned into a QImage, is passed as the second argument.
    m_ivCover->setImageUrl(QUrl(booklist.coverImageUrl), SDKImageLoader::image(QStringLiteral("mox_sdk_nav_def")).toImage());
}

void BookCityNavCell::resizeEvent(QResizeEvent*)
{
    // The side is three fifths of the width, rounded. For width 100 it is 60, so the cover sits at
    // x 20, y 14 and the title at y 80 with height 20. The min keeps the side within the cell.
    const int imageSide = std::min(width(), qRound(3.0 * width() / 5));
    m_ivCover->setGeometry((width() - imageSide) / 2, 14, imageSide, imageSide);
    m_lbTitle->setGeometry(0, 14 + imageSide + 6, width(), 20);
}

} // namespace moxsdk
