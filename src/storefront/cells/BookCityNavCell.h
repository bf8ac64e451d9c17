#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

class ImageView;

// One titled tile of the channel's navigation row; the page routes its taps.
// It carries no book, so it reports no usage events.
class BookCityNavCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityNavCell(QWidget* parent = nullptr);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbTitle() const { return m_lbTitle; }

    const BookListModel& booklist() const { return m_booklist; }
    void setBooklist(const BookListModel& booklist);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_ivCover;
    QLabel* m_lbTitle;
    BookListModel m_booklist;
};

} // namespace moxsdk
