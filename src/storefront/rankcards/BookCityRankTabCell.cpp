/*
 * Fills and lays out one ranked book tile. setBooklist sets the stat model, the number and badge
 * from idx, and the book's name, category and popularity text, then loads the cover. resizeEvent
 * places the badge over the cover's top left and the texts to the right of the cover. idx must be
 * set before setBooklist, since only that call reads it.
 */
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankTabCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

BookCityRankTabCell::BookCityRankTabCell(QWidget* parent)
    : ReusableView(parent)
    , m_ivCover(StoreFrontStyle::cover(this))
    , m_lbBookName(StoreFrontStyle::label(this, 14, kColor4A, true))
    , m_lbCategory(StoreFrontStyle::label(this, 12, kColor9B))
    , m_ivIndex(new ImageView(this))
    , m_lbIndex(StoreFrontStyle::label(m_ivIndex, 11, Qt::white, true))
    , m_lbHot(StoreFrontStyle::label(this, 12, kColorTheme))
{
    m_lbBookName->setWordWrap(true);
    m_lbBookName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lbIndex->setAlignment(Qt::AlignCenter);
    m_ivIndex->setContentMode(ImageView::ContentMode::ScaleToFill);
}

QString BookCityRankTabCell::badgeName(int idx)
{
    // Indexes 0 to 3 map to 1 to 4, and anything else maps to 4. For example, idx 2 gives
    // "mox_top_3", while idx 7 or -1 gives "mox_top_4".
    return QStringLiteral("mox_top_%1").arg(idx >= 0 && idx < 4 ? idx + 1 : 4);
}

QString BookCityRankTabCell::hotText(const BookListModel& book)
{
    // Without showBookData the tile shows a zero figure. Otherwise the figure and the unit are
    // joined as given, with nothing between them.
    if (!book.showBookData)
        return QStringLiteral("0推荐");
    return book.showBookData->simpleDataNum + book.showBookData->showUnit;
}

void BookCityRankTabCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    BookAnalytics::setStatBookModel(this, booklist);
    // The shown number is one-based, so idx 0 reads "1".
    m_lbIndex->setText(QString::number(idx + 1));
    m_ivIndex->setImage(SDKImageLoader::image(badgeName(idx)).toImage());
    m_lbBookName->setText(booklist.bookName);
    m_lbCategory->setText(booklist.categoryName);
    m_lbHot->setText(hotText(booklist));
    StoreFrontStyle::loadCover(m_ivCover, booklist.coverImageUrl);
}

void BookCityRankTabCell::resizeEvent(QResizeEvent*)
{
    // The cover is the tile height less 10 above and 10 below, and its width is derived through
    // kCoverRatio. A tile shorter than 20 gets a zero-sized cover.
    const int coverHeight = std::max(0, height() - 20);
    const int coverWidth = qRound(coverHeight / StoreFrontStyle::kCoverRatio);
    m_ivCover->setGeometry(0, 10, coverWidth, coverHeight);
    // The badge is a fixed 20 square over the cover's top-left corner, and the number label fills
    // it.
    m_ivIndex->setGeometry(0, 10, 20, 20);
    m_lbIndex->setGeometry(m_ivIndex->rect());
    const int left = coverWidth + 8;
    const int textWidth = std::max(0, width() - left - 8);
    // The texts sit at fixed offsets of 12, 56 and 78, so a tile shorter than about 96 clips the
    // popularity line.
    m_lbBookName->setGeometry(left, 12, textWidth, 40);
    m_lbCategory->setGeometry(left, 56, textWidth, 18);
    m_lbHot->setGeometry(left, 78, textWidth, 18);
}

} // namespace moxsdk
