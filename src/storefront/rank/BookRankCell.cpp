/*
 * Lays out one ranked book: a 34-wide place column, a 52 × 68 cover and three text lines beside
 * it. setRow fills the place column with either a medal image and a white number, or a grey "n."
 * with the image hidden. setBooklist fills the cover and texts and tags the cell for analytics.
 * Each of the two rewrites every widget it touches, so a reused cell shows nothing from its former
 * row.
 */
#include "ReaderMoxSDK/storefront/rank/BookRankCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

namespace {

// Only rows 0, 1 and 2 get a medal image.
constexpr int kMedals = 3;
constexpr int kIndexWidth = 34;
constexpr int kCoverWidth = 52;
constexpr int kCoverHeight = 68;

// The palette for readers of the colour, the style sheet for the paint: a
// label inside the kit's lists draws its text from the style.
void setColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

} // namespace

BookRankCell::BookRankCell(QWidget* parent)
    : TableViewCell(parent)
    , m_ivCover(StoreFrontStyle::cover(contentView()))
    , m_lbIndex(StoreFrontStyle::label(contentView(), 13, Qt::white, true))
    , m_ivIndex(new ImageView(contentView()))
    , m_lbBookName(StoreFrontStyle::label(contentView(), 15, kColor4A, true))
    , m_lbAuthor(StoreFrontStyle::label(contentView(), 12, kColor9B))
    , m_lbHot(StoreFrontStyle::label(contentView(), 12, kColorTheme))
{
    m_ivCover->setObjectName(QStringLiteral("ivCover"));
    m_lbIndex->setObjectName(QStringLiteral("lbIndex"));
    m_ivIndex->setObjectName(QStringLiteral("ivIndex"));
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbAuthor->setObjectName(QStringLiteral("lbAuthor"));
    m_lbHot->setObjectName(QStringLiteral("lbHot"));
    m_ivIndex->setContentMode(ImageView::ContentMode::AspectFit);
    m_lbIndex->setAlignment(Qt::AlignCenter);
    // The number label is created before the medal image, so it is raised to draw the number on
    // top of the medal.
    m_lbIndex->raise();
    setColor(m_lbAuthor, kColor9B);
    setColor(m_lbHot, kColorTheme);
}

void BookRankCell::setRow(int row)
{
    // Row 2 shows the image mox_sdk_rank_3 with a white 3; row 3 hides the image and shows a grey
    // 4.
    const bool medal = row < kMedals;
    m_ivIndex->setVisible(medal);
    if (medal) {
        m_ivIndex->setImage(SDKImageLoader::image(QStringLiteral("mox_sdk_rank_") + QString::number(row + 1)).toImage());
        m_lbIndex->setText(QString::number(row + 1));
        setColor(m_lbIndex, Qt::white);
    } else {
        m_lbIndex->setText(QString::number(row + 1) + QLatin1Char('.'));
        setColor(m_lbIndex, kColor9B);
    }
}

QString BookRankCell::hotText(const BookListModel& book)
{
    // The figure and the unit come together from showBookData; a book without it reads 0 推荐.
    const QString figure = book.showBookData ? book.showBookData->simpleDataNum : QStringLiteral("0");
    const QString unit = book.showBookData ? book.showBookData->showUnit : QStringLiteral("推荐");
    return figure + QLatin1Char(' ') + unit;
}

void BookRankCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    // Attaches the book to this cell for the analytics calls later made with the cell.
    BookAnalytics::setStatBookModel(this, booklist);
    m_lbBookName->setText(booklist.bookName);
    m_lbAuthor->setText(booklist.authorPenname + QStringLiteral("·") + booklist.categoryName);
    m_lbHot->setText(hotText(booklist));
    StoreFrontStyle::loadCover(m_ivCover, booklist.coverImageUrl);
}

void BookRankCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int h = contentView()->height();
    // In a 90-high row the medal sits at (5, 33), the number box spans the column at y 33, and the
    // cover starts at y (90 − 68) / 2 = 11.
    m_ivIndex->setGeometry((kIndexWidth - 24) / 2, (h - 24) / 2, 24, 24);
    m_lbIndex->setGeometry(0, (h - 24) / 2, kIndexWidth, 24);
    m_ivCover->setGeometry(kIndexWidth, (h - kCoverHeight) / 2, kCoverWidth, kCoverHeight);
    // Text starts 10 past the cover, at x 96, and keeps a 12 right margin; its width never drops
    // below zero. The three lines at top, top + 26 and top + 48 end at top + 66, inside the
    // cover's 68.
    const int left = kIndexWidth + kCoverWidth + 10;
    const int textWidth = std::max(0, contentView()->width() - left - 12);
    const int top = (h - kCoverHeight) / 2;
    m_lbBookName->setGeometry(left, top, textWidth, 22);
    m_lbAuthor->setGeometry(left, top + 26, textWidth, 18);
    m_lbHot->setGeometry(left, top + 48, textWidth, 18);
}

} // namespace moxsdk
