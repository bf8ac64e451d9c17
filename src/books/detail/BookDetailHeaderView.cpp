/*
 * Lays out the detail page's header: the cover at the left, the name, author and category lines
 * beside it, a pill with the read count, and a white row of keyword tags at the bottom.
 * updateHeader fills everything from a book model; resizeEvent fits the text lines and the tag row
 * to the width. addAndLayoutTags rebuilds the tag labels, or, when there are no tags, shortens the
 * header by the tag row and emits heightChanged so the owner can lay it out again.
 */
#include "ReaderMoxSDK/books/detail/BookDetailHeaderView.h"

#include "ReaderMoxSDK/books/detail/BookDetailCellStyle.h"

#include "ReaderMoxSDK/core/utils/NumberFormat.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

#include <QLabel>

namespace moxsdk {

namespace {

constexpr int kCoverWidth = 90;
constexpr int kCoverHeight = 120;
// Text starts 16 right of the cover: 20 + 90 + 16 = 126.
constexpr int kTextLeft = BookDetailCellStyle::kMargin + kCoverWidth + 16;
const QColor kReadCountColor(165, 129, 63);

// The alpha goes into the style sheet's colour: 1, 0.9 and 0.8 for name, author and category.
QLabel* whiteLabel(QWidget* parent, qreal size, bool bold, qreal alpha)
{
    auto* label = new QLabel(parent);
    QFont font = systemFont(size);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, %1);").arg(alpha));
    return label;
}

} // namespace

BookDetailHeaderView::BookDetailHeaderView(QWidget* parent)
    : QWidget(parent)
    , m_ivCover(new ImageView(this))
    , m_lbBookName(whiteLabel(this, 20, true, 1))
    , m_lbAuthorName(whiteLabel(this, 14, false, 0.9))
    , m_lbBookCategory(whiteLabel(this, 13, false, 0.8))
    , m_containerReadCountView(new QWidget(this))
    , m_lbReadCount(new AttributedLabel(m_containerReadCountView))
    , m_tagRow(new QWidget(this))
    , m_containerTagView(new QWidget(m_tagRow))
{
    // Starts at the full height, tag row included; only an update with no tags shortens it.
    resize(width(), kHeight);
    m_ivCover->setContentMode(ImageView::ContentMode::AspectFill);
    m_ivCover->setCornerRadius(4);
    m_ivCover->setGeometry(BookDetailCellStyle::kMargin, 20, kCoverWidth, kCoverHeight);

    m_containerReadCountView->setAttribute(Qt::WA_StyledBackground);
    m_containerReadCountView->setStyleSheet(QStringLiteral("background: rgb(255, 248, 235); border-radius: 12px;"));

    m_tagRow->setAutoFillBackground(true);
    QPalette white = m_tagRow->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_tagRow->setPalette(white);
    m_containerTagView->setPalette(white);
}

QString BookDetailHeaderView::categoryText(const std::optional<BookListModel>& book)
{
    const BookListModel shown = book.value_or(BookListModel());
    // Only "01" counts as ongoing; any other status, empty included, shows the finished text.
    const QString status = shown.bookStatus == QLatin1String("01") ? QStringLiteral("连载中") : QStringLiteral("已完结");
    // With no book, the channel and category are empty, so the line starts with two bare
    // separators.
    return QStringList { shown.channelName, shown.categoryName, status }.join(QStringLiteral(" · "));
}

QString BookDetailHeaderView::readCountText(const std::optional<BookListModel>& book)
{
    bool ok = false;
    // pageViewNum is text: no book or text that is not a number shows "0".
    const double count = book ? book->pageViewNum.toDouble(&ok) : 0;
    if (!ok)
        return QStringLiteral("0");
    // The count is scaled with a step of 10000; the scaled value is cut to one decimal and its
    // unit appended.
    const ScaledNumber scaled = format(count, 10000, TenThousandProgressUnits(), 0);
    return truncate(scaled.value, 1) + scaled.unit;
}

void BookDetailHeaderView::updateHeader(const std::optional<BookListModel>& book)
{
    m_lbBookName->setText(book ? book->bookName : QString());
    m_lbAuthorName->setText(book ? book->authorPenname : QString());
    m_lbBookCategory->setText(categoryText(book));

    QFont bold = systemFont(18);
    bold.setBold(true);
    AttributedString readCount(readCountText(book), bold, kReadCountColor);
    readCount.append(QStringLiteral("人阅读过 · 在读人数持续攀升中"), systemFont(14), kReadCountColor);
    m_lbReadCount->setAttributedText(readCount);
    // 12 of padding on each side of the text, matching the label's x of 12, capped at the width
    // inside the margins.
    const int pillWidth = std::min(m_lbReadCount->sizeHint().width() + 24, width() - 2 * BookDetailCellStyle::kMargin);
    // At y 164, below the cover, which ends at 20 + 120 = 140.
    m_containerReadCountView->setGeometry(BookDetailCellStyle::kMargin, 164, pillWidth, 24);
    m_lbReadCount->setGeometry(12, 0, pillWidth - 24, 24);

    // With no book the tags from the previous update stay as they were.
    if (book)
        addAndLayoutTags(book->keyWord.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

QLabel* BookDetailHeaderView::labelWithTitle(const QString& title)
{
    auto* label = new QLabel(title);
    label->setFont(systemFont(12));
    label->setAlignment(Qt::AlignCenter);
    const QSize fit = label->sizeHint();
    label->resize(fit.width() + 20, fit.height() + 8);
    // A radius of half the height rounds the ends into a pill.
    label->setStyleSheet(QStringLiteral("color: rgb(135, 80, 80); background: rgb(243, 231, 231); border-radius: %1px;")
                             .arg(label->height() / 2));
    return label;
}

void BookDetailHeaderView::addAndLayoutTags(const QStringList& tags)
{
    if (tags.isEmpty()) {
        // Collapses once only; the old tag labels stay, hidden by the zero-height row.
        if (m_tagRowHeight != 0) {
            m_tagRowHeight = 0;
            resize(width(), kHeight - kTagRowHeight);
            placeTagRow();
            emit heightChanged();
        }
        return;
    }
    // Deletes the previous tags at once, before the new ones are placed.
    qDeleteAll(m_containerTagView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    int x = 0;
    for (const QString& tag : tags) {
        QLabel* label = labelWithTitle(tag);
        label->setParent(m_containerTagView);
        label->move(x, 5);
        label->show();
        // 10 between tags: widths 50 and 60 put them at x 0 and 60.
        x += label->width() + 10;
    }
    const QList<QWidget*> placed = m_containerTagView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The container is as wide as the tags, up to the right edge of the last one.
    m_containerTagView->resize(placed.isEmpty() ? 200 : placed.last()->geometry().right() + 1, kTagRowHeight);
}

void BookDetailHeaderView::resizeEvent(QResizeEvent*)
{
    m_lbBookName->setGeometry(kTextLeft, 26, width() - kTextLeft - BookDetailCellStyle::kMargin, 28);
    m_lbAuthorName->setGeometry(kTextLeft, 64, width() - kTextLeft - BookDetailCellStyle::kMargin, 20);
    m_lbBookCategory->setGeometry(kTextLeft, 92, width() - kTextLeft - BookDetailCellStyle::kMargin, 20);
    placeTagRow();
}

void BookDetailHeaderView::placeTagRow()
{
    // Pinned at kHeight less the row's height, with the current m_tagRowHeight, which is 0 once
    // collapsed.
    m_tagRow->setGeometry(0, kHeight - kTagRowHeight, width(), m_tagRowHeight);
    // The tags start at the same left margin as the header's other cells.
    m_containerTagView->move(BookDetailCellStyle::kMargin, 0);
}

} // namespace moxsdk
