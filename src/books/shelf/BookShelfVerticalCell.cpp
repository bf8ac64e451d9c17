/*
 * Lays out the grid cell: a 3:4 cover across the full width, with the name and the reading status
 * below it. The update badge sits on the cover's top-right corner.
 */
#include "ReaderMoxSDK/books/shelf/BookShelfVerticalCell.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

BookShelfVerticalCell::BookShelfVerticalCell(QWidget* parent)
    : BookShelfBookCell(parent)
{
    statusLabel()->setObjectName(QStringLiteral("lbUpdate"));
}

void BookShelfVerticalCell::resizeEvent(QResizeEvent* event)
{
    BookShelfBookCell::resizeEvent(event);
    const int w = width();
    // A width of 92 gives a cover 122 tall, the name at y 130 and the status at 152.
    const int coverHeight = w * 4 / 3;
    ivCover()->setGeometry(0, 0, w, coverHeight);
    ivNew()->move(w - ivNew()->width(), 0);
    lbBookName()->setGeometry(0, coverHeight + 8, w, 20);
    statusLabel()->setGeometry(0, coverHeight + 30, w, 18);
    fitName();
}

} // namespace moxsdk
