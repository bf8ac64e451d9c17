/*
 * Lays out the list cell: the cover at the left, with the name, author and reading status stacked
 * beside it. fillExtras puts the author in the extra intro label. resizeEvent centres the 70-point
 * text block against the cover's height.
 */
#include "ReaderMoxSDK/books/shelf/BookShelfHorizonCell.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

namespace {

constexpr int kMargin = 15;

} // namespace

BookShelfHorizonCell::BookShelfHorizonCell(QWidget* parent)
    : BookShelfBookCell(parent)
    , m_lbBookIntro(new QLabel(this))
{
    statusLabel()->setObjectName(QStringLiteral("lbBookUpdate"));
    m_lbBookIntro->setObjectName(QStringLiteral("lbBookIntro"));
    m_lbBookIntro->setFont(systemFont(12));
    m_lbBookIntro->setStyleSheet(QStringLiteral("color: #666666;"));
    lbBookName()->setFont(systemFont(16));
}

void BookShelfHorizonCell::fillExtras(const BookShelfDBModel& row)
{
    m_lbBookIntro->setText(row.authorPenname);
}

void BookShelfHorizonCell::resizeEvent(QResizeEvent* event)
{
    BookShelfBookCell::resizeEvent(event);
    // Example: a height of 110 gives a cover of 90 by 67 at x 15. The text starts at 94, and top
    // is 10 + (90 − 70) / 2 = 20. The name sits at 20, the author at 46 and the status at 70. The
    // badge sits on the cover's top-right corner.
    const int coverHeight = qMax(0, height() - 2 * 10);
    const int coverWidth = coverHeight * 3 / 4;
    ivCover()->setGeometry(kMargin, 10, coverWidth, coverHeight);
    ivNew()->move(kMargin + coverWidth - ivNew()->width(), 10);
    const int textLeft = kMargin + coverWidth + 12;
    const int textWidth = qMax(0, width() - textLeft - kMargin);
    const int top = 10 + qMax(0, coverHeight - 70) / 2;
    lbBookName()->setGeometry(textLeft, top, textWidth, 24);
    m_lbBookIntro->setGeometry(textLeft, top + 26, textWidth, 20);
    statusLabel()->setGeometry(textLeft, top + 50, textWidth, 20);
    // The name label's width has just changed, so its elision is redone.
    fitName();
}

} // namespace moxsdk
