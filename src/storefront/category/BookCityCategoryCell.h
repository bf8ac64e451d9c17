#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

class ImageView;

// A sub-category tile of the category index: its picture over its name on a
// tinted strip (the index colours the strip by the section's audience).
class BookCityCategoryCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityCategoryCell(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    QLabel* lbTitle() const { return m_lbTitle; }
    ImageView* ivCover() const { return m_ivCover; }

    const BookListModel& bkModel() const { return m_bkModel; }
    void setBkModel(const BookListModel& bkModel);
    void setTitleBackground(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_containerView;
    QLabel* m_lbTitle;
    ImageView* m_ivCover;
    BookListModel m_bkModel;
};

} // namespace moxsdk
