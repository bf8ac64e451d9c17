#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

class ImageView;

// A book tile: cover over name. Shared by the store front's modules and the
// end-of-book page's recommendations.
class BookCityVerticalCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityVerticalCell(QWidget* parent = nullptr);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbBookName() const { return m_lbBookName; }

    const BookListModel& booklist() const { return m_booklist; }
    // Shows the book and makes it the cell's book for the usage events.
    void setBooklist(const BookListModel& booklist);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_ivCover;
    QLabel* m_lbBookName;
    BookListModel m_booklist;
};

} // namespace moxsdk
