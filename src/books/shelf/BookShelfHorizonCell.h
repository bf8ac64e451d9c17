#pragma once

#include "ReaderMoxSDK/books/shelf/BookShelfBookCell.h"

namespace moxsdk {

// A book of the shelf's list: the cover on the left, the name, the author
// and the reading status beside it.
class BookShelfHorizonCell : public BookShelfBookCell {
    Q_OBJECT
public:
    explicit BookShelfHorizonCell(QWidget* parent = nullptr);

    QLabel* lbBookIntro() const { return m_lbBookIntro; }
    QLabel* lbBookUpdate() const { return statusLabel(); }

protected:
    void fillExtras(const BookShelfDBModel& row) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_lbBookIntro;
};

} // namespace moxsdk
