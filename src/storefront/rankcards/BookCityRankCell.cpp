/*
 * Shows a horizontal row of billboard cards and serves as its collection view's data source and
 * layout delegate. setBkModel stores the model and reloads. cellForItem fills a dequeued
 * BookCityRankItemCell with one billboard and this cell's bookType. willDisplayCell reports each
 * of that billboard's books as shown. Every card has the same size, which is derived from the
 * screen width.
 */
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankCell.h"

#include "ReaderMoxSDK/storefront/rankcards/BookCityRankItemCell.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

namespace moxsdk {

BookCityRankCell::BookCityRankCell(QWidget* parent)
    : ReusableView(parent)
    , m_rankCv(new CollectionView(CollectionView::ScrollDirection::Horizontal, this))
{
    m_rankCv->setFrameShape(QFrame::NoFrame);
    m_rankCv->registerClass<BookCityRankItemCell>();
    m_rankCv->setDataSource(this);
    m_rankCv->setDelegate(this);
}

QSizeF BookCityRankCell::cardSize(qreal width)
{
    // The card is 100 narrower than the given width and two module item widths plus 100 tall. For
    // example, if itemWidth gave 80 for a width of 375, the card would be 275 by 260.
    return { width - 100, 2 * BookCityModuleLayout::itemWidth(width) + 100 };
}

void BookCityRankCell::setBkModel(const BookCityModel& bkModel)
{
    m_bkModel = bkModel;
    m_rankCv->reloadData();
}

int BookCityRankCell::numberOfItems(CollectionView*, int)
{
    return int(m_bkModel.items.size());
}

ReusableView* BookCityRankCell::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    auto* card = collectionView->dequeueReusableView<BookCityRankItemCell>();
    // A null card, or a row outside the model, is returned without being filled, so the view still
    // gets its cell.
    if (!card || indexPath.row < 0 || indexPath.row >= m_bkModel.items.size())
        return card;
    // bookType is copied onto each card here so that the card's taps route by the strip's kind.
    card->bookType = bookType;
    card->setBooklist(m_bkModel.items.at(indexPath.row));
    return card;
}

QSizeF BookCityRankCell::sizeForItem(CollectionView*, const IndexPath&)
{
    // This uses the screen width, not this cell's width, so the cards keep their size whatever the
    // strip's width.
    return cardSize(kScreenWidth());
}

QMarginsF BookCityRankCell::insetForSection(CollectionView*, int)
{
    // Leaves a gap of 10 after the last card.
    return { 0, 0, 10, 0 };
}

qreal BookCityRankCell::minimumLineSpacing(CollectionView*, int)
{
    return 15;
}

qreal BookCityRankCell::minimumInteritemSpacing(CollectionView*, int)
{
    return 0;
}

QSizeF BookCityRankCell::referenceSizeForHeader(CollectionView*, int)
{
    return {};
}

QSizeF BookCityRankCell::referenceSizeForFooter(CollectionView*, int)
{
    return {};
}

void BookCityRankCell::willDisplayCell(CollectionView*, ReusableView* cell, const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_bkModel.items.size())
        return;
    // Every book of the billboard counts as shown, not only the card's three.
    for (const BookListModel& book : m_bkModel.items.at(indexPath.row).items)
        BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, book);
}

void BookCityRankCell::resizeEvent(QResizeEvent*)
{
    // The collection view is resized to fill the cell on every resize.
    m_rankCv->setGeometry(rect());
}

} // namespace moxsdk
