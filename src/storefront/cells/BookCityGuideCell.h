#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

class ImageView;

// One image tile of the embedded home page's guidance row, its title under
// the image; the page routes its taps.
class BookCityGuideCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityGuideCell(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbTitle() const { return m_lbTitle; }

    const BookListModel& booklist() const { return m_booklist; }
    void setBooklist(const BookListModel& booklist);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_containerView;
    ImageView* m_ivCover;
    QLabel* m_lbTitle;
    BookListModel m_booklist;
};

} // namespace moxsdk
