/*
 * One row of a category list, laid out by hand: a cover on the left and three stacked text labels
 * beside it. setBooklist fills the labels and the cover and records the book for usage events.
 * resizeEvent places every child from the row's current size, so the cover grows with whatever
 * height the list gives the row.
 */
#include "ReaderMoxSDK/storefront/category/BookCategoryCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/NumberFormat.h"
#include "ReaderMoxSDK/core/utils/StyledText.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

#include <QLabel>
#include <QUrl>

namespace moxsdk {

namespace {

// Left and right margin of the row; also the cover's left edge.
constexpr int kMargin = 15;
// Space kept above and below the cover.
constexpr int kVerticalPadding = 12;
constexpr qreal kIntroSize = 13;

} // namespace

BookCategoryCell::BookCategoryCell(QWidget* parent)
    : TableViewCell(parent)
    , m_ivCover(StoreFrontStyle::cover(contentView()))
    , m_lbBookName(StoreFrontStyle::label(contentView(), 16, kColor4A, true))
    , m_lbAuthorName(StoreFrontStyle::label(contentView(), 12, kColor9B))
    , m_lbBookIntro(new AttributedLabel(contentView()))
{
    m_ivCover->setObjectName(QStringLiteral("ivCover"));
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbAuthorName->setObjectName(QStringLiteral("lbAuthorName"));
    m_lbBookIntro->setObjectName(QStringLiteral("lbBookIntro"));
    m_lbBookIntro->setNumberOfLines(2);
    m_lbBookIntro->setLineBreakMode(AttributedLabel::LineBreakMode::TruncatingTail);
}

QString BookCategoryCell::authorLine(const BookListModel& book)
{
    // The word count goes through wordCountText as a double, and the line always ends in 字.
    return book.authorPenname + QStringLiteral("·") + book.categoryName + QStringLiteral("·")
        + wordCountText(double(book.wordCount)) + QStringLiteral("字");
}

void BookCategoryCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    // Attaches the book to the cell so later show and tap events report it.
    BookAnalytics::setStatBookModel(this, booklist);
    m_lbBookName->setText(booklist.bookName);
    m_lbAuthorName->setText(authorLine(booklist));
    m_lbBookIntro->setAttributedText(
        attributedString(booklist.introduction, StoreFrontStyle::font(kIntroSize), kColor4A, 4, 0));
    // No placeholder: the cover fades in over the empty frame.
    m_ivCover->setImageUrl(QUrl(booklist.coverImageUrl), QImage(), ImageView::Transition::Fade);
}

void BookCategoryCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // Clamped so a row shorter than 24 gives a zero-height cover rather than a negative one.
    const int coverHeight = std::max(0, contentView()->height() - 2 * kVerticalPadding);
    // The width follows the cover ratio. A 120-high row gives a 96-high cover, 96 / kCoverRatio
    // wide.
    const int coverWidth = qRound(coverHeight / StoreFrontStyle::kCoverRatio);
    m_ivCover->setGeometry(kMargin, kVerticalPadding, coverWidth, coverHeight);
    // The text column starts 12 to the right of the cover.
    const int left = kMargin + coverWidth + 12;
    const int textWidth = std::max(0, contentView()->width() - left - kMargin);
    m_lbBookName->setGeometry(left, kVerticalPadding, textWidth, 24);
    m_lbAuthorName->setGeometry(left, kVerticalPadding + 28, textWidth, 18);
    // The labels sit at offsets 0, 28 and 52. The introduction takes the rest of the cover's
    // height, or 0 when the cover is shorter than 52.
    m_lbBookIntro->setGeometry(left, kVerticalPadding + 52, textWidth, std::max(0, coverHeight - 52));
}

} // namespace moxsdk
