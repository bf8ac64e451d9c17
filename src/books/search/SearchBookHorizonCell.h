/*
 * Declares the search book tile, which hands out its cover and labels and keeps a copy of the
 * model it was last given.
 */
#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

class ImageView;

// A book tile of the search page: cover, name and category.
class SearchBookHorizonCell : public ReusableView {
    Q_OBJECT
public:
    explicit SearchBookHorizonCell(QWidget* parent = nullptr);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbBookName() const { return m_lbBookName; }
    QLabel* lbCategory() const { return m_lbCategory; }

    const BookListModel& bkModel() const { return m_bkModel; }
    void setBkModel(const BookListModel& bkModel);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_ivCover;
    QLabel* m_lbBookName;
    QLabel* m_lbCategory;
    // Stays a default-built model until setBkModel is called.
    BookListModel m_bkModel;
};

} // namespace moxsdk
