/*
 * Draws the shelf's add tile in either of two looks: a cover-sized grey box with a large plus for
 * the grid, or a row with a thin top line, a small plus box and the "添加书籍" title for the list. The
 * constructor builds both sets of child widgets at once, and setGridMode only switches which set
 * is visible. resizeEvent lays out both sets from the cell's size every time, so the look can
 * change without any further layout call.
 */
#include "ReaderMoxSDK/books/shelf/BookShelfAddCell.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"

#include <QLabel>

namespace moxsdk {

namespace {

constexpr qreal kCornerRadius = 4;
constexpr int kMargin = 15;

// Makes a centred grey plus on a transparent background, so the rounded box behind it stays
// visible.
QLabel* plusLabel(QWidget* parent, qreal pointSize)
{
    auto* label = new QLabel(QStringLiteral("+"), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(systemFont(pointSize));
    label->setStyleSheet(QStringLiteral("color: #BBBBBB; background: transparent;"));
    return label;
}

} // namespace

BookShelfAddCell::BookShelfAddCell(QWidget* parent)
    : ReusableView(parent)
    , m_containerView(new QWidget(this))
    , m_containerViewTwo(new QWidget(this))
    , m_ivLine(new QWidget(this))
    , m_ivCover(plusLabel(m_containerView, 36))
    , m_listPlus(plusLabel(m_containerViewTwo, 24))
    , m_listTitle(new QLabel(QStringLiteral("添加书籍"), this))
{
    m_containerView->setObjectName(QStringLiteral("containerView"));
    m_containerViewTwo->setObjectName(QStringLiteral("containerViewTwo"));
    m_ivLine->setObjectName(QStringLiteral("ivLine"));
    m_ivCover->setObjectName(QStringLiteral("ivCover"));
    // Both plus boxes share the same fill and corner radius. WA_StyledBackground makes a plain
    // QWidget paint its stylesheet background.
    for (QWidget* box : { m_containerView, m_containerViewTwo }) {
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("background: #F5F5F5;"));
        ViewLayer::setCornerRadius(box, kCornerRadius);
    }
    m_ivLine->setAttribute(Qt::WA_StyledBackground);
    m_ivLine->setStyleSheet(QStringLiteral("background: #EEEEEE;"));
    m_listTitle->setFont(systemFont(14));
    m_listTitle->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    // A new cell starts in the grid look until its owner calls setGridMode.
    setGridMode(true);
}

void BookShelfAddCell::setGridMode(bool grid)
{
    // The grid box and the three list widgets are always opposite, so exactly one look shows.
    m_containerView->setVisible(grid);
    m_containerViewTwo->setHidden(grid);
    m_ivLine->setHidden(grid);
    m_listTitle->setHidden(grid);
}

void BookShelfAddCell::resizeEvent(QResizeEvent* event)
{
    ReusableView::resizeEvent(event);
    const int w = width();
    // The grid box keeps a 3:4 cover shape from the width. A width of 92 gives a box of 92 by 122.
    m_containerView->setGeometry(0, 0, w, w * 4 / 3);
    m_ivCover->setGeometry(m_containerView->rect());
    m_ivLine->setGeometry(kMargin, 0, qMax(0, w - 2 * kMargin), 1);
    // In the list the cover box keeps 10 above and below. A height of 100 gives a box of 80 by 60
    // at x 15. The title then starts at 87 and, at a width of 375, runs 270 wide.
    const int coverHeight = qMax(0, height() - 20);
    const int coverWidth = coverHeight * 3 / 4;
    m_containerViewTwo->setGeometry(kMargin, 10, coverWidth, coverHeight);
    m_listPlus->setGeometry(m_containerViewTwo->rect());
    m_listTitle->setGeometry(kMargin + coverWidth + 12, 10, qMax(0, w - coverWidth - 3 * kMargin), coverHeight);
}

} // namespace moxsdk
