/*
 * A banner row that feeds its carousel from the model's items. The cell is the carousel's data
 * source and delegate, so the carousel calls back numberOfItems, cellForItem and
 * shouldHighlightItem. setBkModel stores the model, turns looping and auto-sliding on only for two
 * or more items, then reloads. A tap logs a click and opens the item's book instead of
 * highlighting it.
 */
#include "ReaderMoxSDK/storefront/cells/BookCityTopBannerCell.h"

#include "ReaderMoxSDK/storefront/cells/BookCityBannerItemCell.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"

#include "ReaderMoxSDK/platform/ui/views/Carousel.h"

namespace moxsdk {

namespace {
const QString kItemIdentifier = QStringLiteral("cell");
}

BookCityTopBannerCell::BookCityTopBannerCell(QWidget* parent)
    : ReusableView(parent)
    , m_pagerView(new Carousel(this))
{
    // This identifier must match the one cellForItem dequeues with, or no banner cell comes back.
    m_pagerView->registerClass(kItemIdentifier, [] { return new BookCityBannerItemCell; });
    m_pagerView->setDataSource(this);
    m_pagerView->setDelegate(this);
}

void BookCityTopBannerCell::setBkModel(const BookCityModel& bkModel)
{
    m_bkModel = bkModel;
    // With one item or none there is no looping, and an interval of 0 is passed so the carousel
    // does not slide.
    const bool slides = bkModel.items.size() > 1;
    m_pagerView->setInfinite(slides);
    m_pagerView->setAutomaticSlidingInterval(slides ? kSlideInterval : 0);
    m_pagerView->reloadData();
}

int BookCityTopBannerCell::numberOfItems(Carousel*)
{
    return int(m_bkModel.items.size());
}

ReusableView* BookCityTopBannerCell::cellForItem(Carousel* carousel, int index)
{
    auto* cell = qobject_cast<BookCityBannerItemCell*>(carousel->dequeueReusableCell(kItemIdentifier));
    // A dequeued view of another class (null after the cast), or an index outside the items, is
    // returned without a cover loaded.
    if (!cell || index < 0 || index >= m_bkModel.items.size())
        return cell;
    StoreFrontStyle::loadCover(cell->imageView(), m_bkModel.items.at(index).imgPath, QStringLiteral("mox_bk_top_banner"));
    return cell;
}

bool BookCityTopBannerCell::shouldHighlightItem(Carousel*, int index)
{
    if (index < 0 || index >= m_bkModel.items.size())
        return false;
    const BookListModel& item = m_bkModel.items.at(index);
    // The click is logged with section 0 and the item's index before the book opens, using the
    // page kind set in bookType.
    BookAnalytics::stat(this, nullptr, IndexPath { 0, index }, BookAnalytics::kClickBook, item);
    StoreFrontRouting::openBook(item.bookId, bookType, this);
    // Returning false keeps the carousel from highlighting the tapped item; the tap has already
    // been handled here.
    return false;
}

void BookCityTopBannerCell::resizeEvent(QResizeEvent*)
{
    m_pagerView->setGeometry(rect());
}

} // namespace moxsdk
