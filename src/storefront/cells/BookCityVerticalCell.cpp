#include "BookCityVerticalCell.h"

#include "StoreFrontStyle.h"

#include "analytics/BookAnalytics.h"
#include "utils/KitConstants.h"

#include "ui/image/ImageView.h"

#include <QLabel>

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
    BookAnalytics::setStatBookModel(this, booklist);
    m_lbBookName->setText(booklist.bookName);
    StoreFrontStyle::loadCover(m_ivCover, booklist.coverImageUrl);
}

void BookCityVerticalCell::resizeEvent(QResizeEvent*)
{
    const int coverHeight = qRound(width() * StoreFrontStyle::kCoverRatio);
    m_ivCover->setGeometry(0, 0, width(), coverHeight);
    m_lbBookName->setGeometry(0, coverHeight + 6, width(), std::max(0, height() - coverHeight - 6));
}
