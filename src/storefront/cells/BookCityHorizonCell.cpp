/*
 * Lays out a book row with the cover on the left and the name, author line and introduction
 * stacked beside it. setBooklist fills all three texts and loads the cover, and the name goes
 * through configBookName. Only the resize handler sets geometry, and it derives the cover width
 * from the row height.
 */
#include "ReaderMoxSDK/storefront/cells/BookCityHorizonCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/NumberFormat.h"
#include "ReaderMoxSDK/core/utils/StyledText.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

namespace moxsdk {

namespace {

constexpr qreal kNameSize = 16;

// Each text label truncates at the tail once it reaches the given number of lines.
AttributedLabel* makeLabel(QWidget* parent, const QString& name, const QColor& color, int lines)
{
    auto* label = new AttributedLabel(parent);
    label->setObjectName(name);
    label->setTextColor(color);
    label->setNumberOfLines(lines);
    label->setLineBreakMode(AttributedLabel::LineBreakMode::TruncatingTail);
    return label;
}

} // namespace

BookCityHorizonCell::BookCityHorizonCell(QWidget* parent)
    : ReusableView(parent)
    , m_ivCover(StoreFrontStyle::cover(this))
    , m_lbBookName(makeLabel(this, QStringLiteral("lbBookName"), kColor4A, 1))
    , m_lbAuthorName(makeLabel(this, QStringLiteral("lbAuthorName"), kColor9B, 1))
    , m_lbBookIntro(makeLabel(this, QStringLiteral("lbBookIntro"), kColor4A, 2))
{
    m_lbBookName->setFont(StoreFrontStyle::font(kNameSize, true));
    m_lbAuthorName->setFont(StoreFrontStyle::font(12));
}

QString BookCityHorizonCell::authorLine(const BookListModel& book)
{
    QString line = book.authorPenname + QStringLiteral("·") + book.categoryName;
    // A count of 0 or below leaves only the penname and the category.
    if (book.wordCount > 0)
        line += QStringLiteral("·") + wordCountText(double(book.wordCount)) + QStringLiteral("字");
    return line;
}

void BookCityHorizonCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    configBookName();
    BookAnalytics::setStatBookModel(this, booklist);
    m_lbAuthorName->setText(authorLine(booklist));
    m_lbBookIntro->setAttributedText(attributedString(booklist.introduction, StoreFrontStyle::font(14), kColor4A, 4, 0));
    StoreFrontStyle::loadCover(m_ivCover, booklist.coverImageUrl);
}

void BookCityHorizonCell::configBookName()
{
    // Plain text unless this is a search with a keyword; otherwise highlightedOccurrences builds
    // the name with the theme colour as its highlight.
    if (!m_isSearch || m_keyword.isEmpty()) {
        m_lbBookName->setText(m_booklist.bookName);
        return;
    }
    m_lbBookName->setAttributedText(
        highlightedOccurrences(m_booklist.bookName, m_keyword, StoreFrontStyle::font(kNameSize, true), kColor4A, kColorTheme));
}

void BookCityHorizonCell::resizeEvent(QResizeEvent*)
{
    const int top = 12;
    // The cover is the row height less 12 at the top and 12 at the bottom, and its width comes
    // from the cover ratio; rows under 24 high give 0.
    const int coverWidth = std::max(0, qRound((height() - 24) / StoreFrontStyle::kCoverRatio));
    m_ivCover->setGeometry(0, top, coverWidth, height() - 24);
    const int left = coverWidth + 12;
    const int textWidth = std::max(0, width() - left);
    m_lbBookName->setGeometry(left, top, textWidth, 24);
    m_lbAuthorName->setGeometry(left, top + 28, textWidth, 18);
    // The introduction is height - 76 high, so in a 150-high row it runs from 64 to 138, ending
    // level with the cover's bottom edge.
    m_lbBookIntro->setGeometry(left, top + 52, textWidth, std::max(0, height() - 24 - 52));
}

} // namespace moxsdk
