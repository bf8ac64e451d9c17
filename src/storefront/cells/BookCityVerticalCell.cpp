/*
 * A book tile: a cover across the full width with the wrapped name below it. setBooklist stores
 * the model, registers it for analytics and loads the cover with the default placeholder.
 * resizeEvent derives the cover height from the width.
 */
#include "ReaderMoxSDK/storefront/cells/BookCityVerticalCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

BookCityVerticalCell::BookCityVerticalCell(QWidget* parent)
    : ReusableView(parent)
    , m_ivCover(StoreFrontStyle::cover(this))
    , m_lbBookName(StoreFrontStyle::label(this, 13, kColor4A))
{
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbBookName->setWordWrap(true);
    m_lbBookName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void BookCityVerticalCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    // Registers the book on the cell itself, so usage events reported for this cell carry this
    // book.
    BookAnalytics::setStatBookModel(this, booklist);
    m_lbBookName->setText(booklist.bookName);
    StoreFrontStyle::loadCover(m_ivCover, booklist.coverImageUrl);
}

void BookCityVerticalCell::resizeEvent(QResizeEvent*)
{
    // kCoverRatio is 97/74, so width 74 gives a cover 97 high and the name starting at 103. The
    // max(0, …) keeps the label height non-negative when the cell is shorter than that.
    const int coverHeight = qRound(width() * StoreFrontStyle::kCoverRatio);
    m_ivCover->setGeometry(0, 0, width(), coverHeight);
    m_lbBookName->setGeometry(0, coverHeight + 6, width(), std::max(0, height() - coverHeight - 6));
}

} // namespace moxsdk
