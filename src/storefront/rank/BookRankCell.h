#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

class QLabel;

namespace moxsdk {

class ImageView;

// A book row of the rank page: its place (a medal for the first three), cover,
// name, author and category, and its heat figure.
class BookRankCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BookRankCell(QWidget* parent = nullptr);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbIndex() const { return m_lbIndex; }
    ImageView* ivIndex() const { return m_ivIndex; }
    QLabel* lbBookName() const { return m_lbBookName; }
    QLabel* lbAuthor() const { return m_lbAuthor; }
    QLabel* lbHot() const { return m_lbHot; }

    // Row 0 is first place.
    void setRow(int row);
    const BookListModel& booklist() const { return m_booklist; }
    // Shows the book; a book without a usable cover address shows the
    // placeholder, never a former book's cover.
    void setBooklist(const BookListModel& booklist);

    // "12.3万 人气", or "0 推荐" without figures.
    static QString hotText(const BookListModel& book);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_ivCover;
    QLabel* m_lbIndex;
    ImageView* m_ivIndex;
    QLabel* m_lbBookName;
    QLabel* m_lbAuthor;
    QLabel* m_lbHot;
    BookListModel m_booklist;
};

} // namespace moxsdk
