#pragma once

#include "ReaderMoxSDK/books/shelf/BookShelfBookCell.h"

namespace moxsdk {

// A book of the shelf's cover grid: the cover on top, the name and the
// reading status under it.
class BookShelfVerticalCell : public BookShelfBookCell {
    Q_OBJECT
public:
    explicit BookShelfVerticalCell(QWidget* parent = nullptr);

    QLabel* lbUpdate() const { return statusLabel(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace moxsdk
