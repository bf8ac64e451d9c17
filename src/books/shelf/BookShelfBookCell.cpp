/*
 * Fills the cover, update badge, name and reading-status widgets shared by the grid and list cells
 * from one shelf row. setBookShelf stores the row, hands the cell's analytics book to
 * BookAnalytics, fills the shared widgets and then calls the virtual fillExtras for anything a
 * subclass adds. Subclasses place the widgets in their own resizeEvent and call fitName after
 * that, because the name is cut to the label's width as it stands at that moment.
 */
#include "ReaderMoxSDK/books/shelf/BookShelfBookCell.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

namespace {

constexpr qreal kCoverRadius = 4;

// Copies only the fields the analytics book needs out of the shelf row.
BookListModel analyticsBook(const BookShelfDBModel& row)
{
    BookListModel book;
    book.bookId = row.bookId;
    book.bookName = row.bookName;
    book.authorPenname = row.authorPenname;
    book.className = row.className;
    book.channelName = row.channelName;
    book.bookStatus = row.bookStatus;
    return book;
}

} // namespace

BookShelfBookCell::BookShelfBookCell(QWidget* parent)
    : ReusableView(parent)
    , m_ivCover(new ImageView(this))
    , m_ivNew(new QLabel(QStringLiteral("更新"), this))
    , m_lbBookName(new QLabel(this))
    , m_statusLabel(new QLabel(this))
{
    m_ivCover->setObjectName(QStringLiteral("ivCover"));
    m_ivCover->setCornerRadius(kCoverRadius);
    m_ivCover->setContentMode(ImageView::ContentMode::AspectFill);
    m_ivNew->setObjectName(QStringLiteral("ivNew"));
    m_ivNew->setAlignment(Qt::AlignCenter);
    m_ivNew->setFont(systemFont(10));
    // QColor::name() yields "#rrggbb". mid(1) drops the '#' because the template already writes
    // one.
    m_ivNew->setStyleSheet(QStringLiteral("color: white; background: #%1; border-radius: 3px;").arg(kColorTheme.name().mid(1)));
    m_ivNew->setFixedSize(30, 16);
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbBookName->setFont(systemFont(14));
    m_lbBookName->setStyleSheet(QStringLiteral("color: #333333;"));
    m_statusLabel->setFont(systemFont(12));
    m_statusLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(kColor9B.name().mid(1)));
}

QString BookShelfBookCell::statusText(const BookShelfDBModel& row)
{
    // The rules are tried in order, so a row with no unread chapters reads as finished even when
    // chapterId is 0. Otherwise 3 unread chapters with a chapterId set give "3章未读".
    if (row.unReadChapterCount == 0)
        return QStringLiteral("已读完最新章节");
    if (row.chapterId == 0)
        return QStringLiteral("未开始阅读");
    return QString::number(row.unReadChapterCount) + QStringLiteral("章未读");
}

void BookShelfBookCell::fitName()
{
    // With no row the name becomes empty. The label's current width decides where "…" cuts, so
    // this must run again after every resize.
    const QString name = m_bookShelf ? m_bookShelf->bookName : QString();
    m_lbBookName->setText(m_lbBookName->fontMetrics().elidedText(name, Qt::ElideRight, m_lbBookName->width()));
}

void BookShelfBookCell::setBookShelf(const std::optional<BookShelfDBModel>& bookShelf)
{
    m_bookShelf = bookShelf;
    // With no row only the analytics book is cleared. The labels and cover keep what they showed
    // before.
    if (!bookShelf) {
        BookAnalytics::setStatBookModel(this, std::nullopt);
        return;
    }
    const BookShelfDBModel& row = *bookShelf;
    BookAnalytics::setStatBookModel(this, analyticsBook(row));
    fitName();
    fillExtras(row);
    // The update badge shows only while the row is not yet read.
    m_ivNew->setHidden(row.isRead);
    m_statusLabel->setText(statusText(row));
    // The default cover stays in place until the image loads, then the loaded image fades in.
    m_ivCover->setImageUrl(QUrl(row.coverImageUrl), SDKImageLoader::image(QStringLiteral("mox_sdk_default")).toImage(),
        ImageView::Transition::Fade);
}

} // namespace moxsdk
