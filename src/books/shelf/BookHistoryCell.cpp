/*
 * A single-line history row: the book name in a layout inset 15 on both sides, with a light grey
 * hairline painted under it after the base cell.
 */
#include "ReaderMoxSDK/books/shelf/BookHistoryCell.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace moxsdk {

BookHistoryCell::BookHistoryCell(QWidget* parent)
    : TableViewCell(parent)
    , m_lbBookName(new QLabel(contentView()))
{
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbBookName->setFont(systemFont(15));
    m_lbBookName->setStyleSheet(QStringLiteral("color: #333333;"));
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_lbBookName);
}

void BookHistoryCell::paintEvent(QPaintEvent* event)
{
    // The base cell is painted first so the hairline is drawn on top of it.
    TableViewCell::paintEvent(event);
    // A hairline under the row, from the text's left edge.
    QPainter painter(this);
    // The line is 0.5 tall, sits at the very bottom, and runs from x = 15 to the right edge.
    painter.fillRect(QRectF(15, height() - 0.5, width() - 15, 0.5), QColor(0xEE, 0xEE, 0xEE));
}

} // namespace moxsdk
