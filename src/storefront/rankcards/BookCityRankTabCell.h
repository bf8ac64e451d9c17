#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

class ImageView;

// A ranked book tile of the billboard-tab module: position badge, cover,
// name, category and popularity.
class BookCityRankTabCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityRankTabCell(QWidget* parent = nullptr);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbBookName() const { return m_lbBookName; }
    QLabel* lbCategory() const { return m_lbCategory; }
    ImageView* ivIndex() const { return m_ivIndex; }
    QLabel* lbIndex() const { return m_lbIndex; }
    QLabel* lbHot() const { return m_lbHot; }

    // The tile's position from 0; set before the book.
    int idx = 0;
    const BookListModel& booklist() const { return m_booklist; }
    void setBooklist(const BookListModel& booklist);

    // "mox_top_1" to "mox_top_3" for the first three, "mox_top_4" after.
    static QString badgeName(int idx);
    // The popularity figure and unit, "0推荐" without one.
    static QString hotText(const BookListModel& book);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_ivCover;
    QLabel* m_lbBookName;
    QLabel* m_lbCategory;
    ImageView* m_ivIndex;
    QLabel* m_lbIndex;
    QLabel* m_lbHot;
    BookListModel m_booklist;
};

} // namespace moxsdk
