#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

class QLabel;

namespace moxsdk {

class AttributedLabel;
class ImageView;

// A book row of a category list: cover, name, "author·category·words字" and
// a two-line introduction.
class BookCategoryCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BookCategoryCell(QWidget* parent = nullptr);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbBookName() const { return m_lbBookName; }
    QLabel* lbAuthorName() const { return m_lbAuthorName; }
    AttributedLabel* lbBookIntro() const { return m_lbBookIntro; }

    const BookListModel& booklist() const { return m_booklist; }
    // Shows the book and makes it the row's book for the usage events.
    void setBooklist(const BookListModel& booklist);

    // "author·category·12.3万字"; the count is always there, 0 included.
    static QString authorLine(const BookListModel& book);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_ivCover;
    QLabel* m_lbBookName;
    QLabel* m_lbAuthorName;
    AttributedLabel* m_lbBookIntro;
    BookListModel m_booklist;
};

} // namespace moxsdk
