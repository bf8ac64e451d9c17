/*
 * Shows a book's first chapter in a table cell: a bold heading and the body in one attributed
 * label, cut to kCollapsedLines under a white fade while collapsed, and the full text without the
 * fade once expanded. setBookdetail renders the cell from the model and from the m_isExpand flag,
 * so setExpand must come before it. The button first asks the host to expand through expandBlock,
 * then opens the reader at "nextChapterId". The label's event filter keeps the fade pinned to the
 * label's bottom edge. prepareForReuse clears the flag and the callback.
 */
#include "ReaderMoxSDK/books/detail/BookFirstChapterCell.h"

#include "ReaderMoxSDK/books/detail/BookDetailCellStyle.h"

#include "ReaderMoxSDK/core/models/JsonMapper.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/utils/ChapterText.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/GradientView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace moxsdk {

namespace {

// The fade's height; its bottom row is kept on the label's last row.
constexpr int kShadowHeight = 90;

} // namespace

BookFirstChapterCell::BookFirstChapterCell(QWidget* parent)
    : TableViewCell(parent)
    , m_lbFirstChapter(new AttributedLabel(contentView()))
    , m_lbHint(new QLabel)
    , m_ivArrow(BookDetailCellStyle::arrow(QStringLiteral("mox_chapter_unfold")))
    , m_ivShadowCover(new GradientView(contentView()))
    , m_btnMore(new Button(contentView()))
{
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(BookDetailCellStyle::kMargin, 16, BookDetailCellStyle::kMargin, 8);
    layout->setSpacing(8);
    m_lbFirstChapter->setLineBreakMode(AttributedLabel::LineBreakMode::TruncatingTail);
    // Clicks fall through the label, and the label reports its resizes and moves to this cell so
    // the fade can follow it.
    m_lbFirstChapter->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbFirstChapter->installEventFilter(this);
    layout->addWidget(m_lbFirstChapter);

    m_btnMore->setFixedHeight(40);
    // The hint and arrow sit inside the button, centred by a stretch on each side. They ignore the
    // mouse so that clicks reach the button.
    auto* row = new QHBoxLayout(m_btnMore);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch();
    m_lbHint->setFont(systemFont(14));
    m_lbHint->setStyleSheet(QStringLiteral("color: #E94416;"));
    m_lbHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_lbHint);
    row->addWidget(m_ivArrow);
    row->addStretch();
    layout->addWidget(m_btnMore);
    connect(m_btnMore, &Button::clicked, this, [this] { btnDidClicked(); });

    // The fade runs from clear white to solid white. It is outside the layout and is placed by
    // placeShadowCover. Raising it keeps it above the label, which was created first.
    m_ivShadowCover->setColors({ QColor(255, 255, 255, 0), QColor(255, 255, 255) });
    m_ivShadowCover->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ivShadowCover->raise();
}

std::optional<qint64> BookFirstChapterCell::nextChapterId(const QJsonObject& firstChapter)
{
    const QJsonValue value = firstChapter.value(QStringLiteral("nextChapterId"));
    // A missing, string or null value yields no id.
    if (!value.isDouble())
        return std::nullopt;
    // A fraction or a number past the 64-bit range (1e19) is no integer; 0
    // or below is, and the reader takes it as its usual opening.
    const double number = value.toDouble();
    qint64 id = 0;
    if (std::trunc(number) != number || !JsonMapping::read(value, id))
        return std::nullopt;
    return id;
}

void BookFirstChapterCell::setBookdetail(std::shared_ptr<BookDetailModel> bookdetail)
{
    m_bookdetail = std::move(bookdetail);
    // A null model or null data gives an empty object: the heading is then just the two line
    // breaks and the body is empty.
    const QJsonObject firstChapter = m_bookdetail && m_bookdetail->data ? m_bookdetail->data->firstChapter : QJsonObject();
    // Going through QVariant turns a numeric name into text; a missing name becomes an empty
    // string.
    const QString heading = firstChapter.value(QStringLiteral("chapterName")).toVariant().toString() + QStringLiteral("\n\n");
    const QJsonValue content = firstChapter.value(QStringLiteral("content"));
    const QString body = content.isString() ? repairChapterContent(content.toString()) : QString();

    QFont bold = systemFont(16);
    bold.setBold(true);
    AttributedString text(heading, bold, kColor4A);
    text.append(body, systemFont(16), kColor4A);
    text.setLineSpacing(10);
    // Collapsed shows 9 lines with a tail ellipsis; 0 is the value used for the expanded text.
    m_lbFirstChapter->setNumberOfLines(m_isExpand ? 0 : kCollapsedLines);
    m_lbFirstChapter->setAttributedText(text);

    m_lbHint->setText(m_isExpand ? QStringLiteral("继续阅读下一章") : QStringLiteral("展开全部内容"));
    m_ivArrow->setPixmap(SDKImageLoader::image(
        m_isExpand ? QStringLiteral("mox_chapter_next") : QStringLiteral("mox_chapter_unfold"), m_ivArrow->size()));
    // The fade is placed now too, because the label may keep its geometry and so never trigger the
    // event filter.
    m_ivShadowCover->setVisible(!m_isExpand);
    placeShadowCover();
    // The new text height reaches the table through updateGeometry.
    updateGeometry();
}

void BookFirstChapterCell::btnDidClicked()
{
    // While collapsed the cell does not flip its own flag; the host must call setExpand(true) and
    // then setBookdetail again.
    if (!m_isExpand) {
        if (expandBlock)
            expandBlock(true);
        return;
    }
    // A missing model gives an empty firstChapter, so nextChapterId returns nothing and the click
    // does nothing.
    const BookListModel book = m_bookdetail && m_bookdetail->data ? *m_bookdetail->data : BookListModel();
    if (const std::optional<qint64> next = nextChapterId(book.firstChapter))
        QHRoute::open(book.bookId, *next, book.bookName, false);
}

void BookFirstChapterCell::prepareForReuse()
{
    // Without this reset, a reused cell would call the previous row's callback and start out
    // expanded.
    expandBlock = nullptr;
    m_isExpand = false;
}

bool BookFirstChapterCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lbFirstChapter && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeShadowCover();
    return TableViewCell::eventFilter(watched, event);
}

void BookFirstChapterCell::placeShadowCover()
{
    const QRect label = m_lbFirstChapter->geometry();
    // bottom() is top + height - 1. For a label at y=16 with height 200, bottom is 215, so the
    // fade spans rows 126 to 215 across the full content width.
    m_ivShadowCover->setGeometry(0, label.bottom() - kShadowHeight + 1, contentView()->width(), kShadowHeight);
}

} // namespace moxsdk
