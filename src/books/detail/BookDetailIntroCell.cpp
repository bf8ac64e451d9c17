/*
 * A table cell for the introduction module with two parts: a button row with the "目录" heading, the
 * status line and an arrow, and under it the introduction text. The constructor builds both parts
 * once. setBookdetail renders them from the module together with the expanded flag, so the page
 * must call setIntroExpand before it. Taps on the row or on the text go to btnDidClicked by tag. A
 * tap on the text does not flip the flag here; it asks the page through expandBlock, and the page
 * re-renders the cell. prepareForReuse clears the block and the flag, so the next setup starts
 * collapsed.
 */
#include "ReaderMoxSDK/books/detail/BookDetailIntroCell.h"

#include "ReaderMoxSDK/books/detail/BookDetailCellStyle.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/utils/LabelLines.h"
#include "ReaderMoxSDK/core/utils/RelativeTime.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"
#include "ReaderMoxSDK/core/utils/StyledText.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

// These tags let both the button and the text tap share one dispatch in btnDidClicked.
constexpr int kExpandTag = 101;
constexpr int kChapterListTag = 102;
constexpr int kCollapsedLines = 3;

} // namespace

BookDetailIntroCell::BookDetailIntroCell(QWidget* parent)
    : TableViewCell(parent)
    , m_lbIntro(new AttributedLabel(contentView()))
    , m_lbStatus(new QLabel)
    , m_btnChapterList(new Button(contentView()))
{
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(BookDetailCellStyle::kMargin, 16, BookDetailCellStyle::kMargin, 16);
    layout->setSpacing(12);

    m_btnChapterList->setTag(kChapterListTag);
    m_btnChapterList->setFixedHeight(24);
    auto* row = new QHBoxLayout(m_btnChapterList);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(BookDetailCellStyle::heading(QStringLiteral("目录")));
    row->addStretch();
    // m_lbStatus has no parent until the row layout puts it on the button, and it lets mouse
    // events pass through so a press on the text still reaches the button.
    m_lbStatus->setFont(systemFont(13));
    m_lbStatus->setStyleSheet(QStringLiteral("color: #979797;"));
    m_lbStatus->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_lbStatus);
    row->addWidget(BookDetailCellStyle::arrow());
    connect(m_btnChapterList, &Button::clicked, this, [this] { btnDidClicked(kChapterListTag); });

    m_lbIntro->setNumberOfLines(kCollapsedLines);
    m_lbIntro->setLineBreakMode(AttributedLabel::LineBreakMode::TruncatingTail);
    connect(new TapGestureRecognizer(m_lbIntro), &TapGestureRecognizer::recognized, this,
        [this] { btnDidClicked(kExpandTag); });
    layout->addWidget(m_btnChapterList);
    layout->addWidget(m_lbIntro);
}

// bookStatus "01" counts as still being written. lastUpdateChapterTime is in milliseconds and is
// divided by 1000 for seconds, so 90000 becomes 90 s before callTimeAfterNow compares it with now.
QString BookDetailIntroCell::statusText(const BookListModel& book, const QDateTime& now)
{
    const QString update = book.bookStatus == QLatin1String("01")
        ? callTimeAfterNow(QDateTime::fromSecsSinceEpoch(book.lastUpdateChapterTime / 1000), now)
        : QStringLiteral("已完结");
    return QStringLiteral("共%1章      ").arg(book.chapterNum) + update;
}

// A null module or one without data renders an empty default book instead of failing.
void BookDetailIntroCell::setBookdetail(std::shared_ptr<BookDetailModel> bookdetail)
{
    m_bookdetail = std::move(bookdetail);
    const BookListModel book = m_bookdetail && m_bookdetail->data ? *m_bookdetail->data : BookListModel();
    m_lbStatus->setText(statusText(book, Clock::current().currentDateTime()));

    // Zero lines when expanded, three when collapsed.
    m_lbIntro->setNumberOfLines(m_isIntroExpand ? 0 : kCollapsedLines);
    m_lbIntro->setAttributedText(
        attributedString(book.introduction.trimmed(), systemFont(16), QColor(86, 86, 86), 8, 0));
    // Only a cut introduction takes taps: expanded, it keeps the state the
    // cut text gave it, so a tap collapses it again.
    if (!m_isIntroExpand)
        setReadMore(m_lbIntro, kScreenWidth() - 2 * BookDetailCellStyle::kMargin);
    updateGeometry();
}

void BookDetailIntroCell::btnDidClicked(int tag)
{
    // With no book the chapter list opens with a default book's id and name.
    const BookListModel book = m_bookdetail && m_bookdetail->data ? *m_bookdetail->data : BookListModel();
    switch (tag) {
    case kExpandTag:
        if (expandBlock)
            expandBlock(!m_isIntroExpand);
        break;
    case kChapterListTag:
        QHRoute::open(book.bookId, book.bookName, false);
        break;
    default:
        break;
    }
}

void BookDetailIntroCell::prepareForReuse()
{
    // The block captured the old section and page state; dropping it keeps a reused cell from
    // calling back for the wrong section before cellForRow sets a new one.
    expandBlock = nullptr;
    m_isIntroExpand = false;
}

} // namespace moxsdk
