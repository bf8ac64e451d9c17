#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

namespace moxsdk {

class AttributedLabel;
class ImageView;

// A full-width book row: cover, name, author line and introduction. Shared by
// the store front's modules and the search results, which highlight their
// keyword in the name.
class BookCityHorizonCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityHorizonCell(QWidget* parent = nullptr);

    ImageView* ivCover() const { return m_ivCover; }
    AttributedLabel* lbBookName() const { return m_lbBookName; }
    AttributedLabel* lbAuthorName() const { return m_lbAuthorName; }
    AttributedLabel* lbBookIntro() const { return m_lbBookIntro; }

    // Set both before the book: the name is built when the book is assigned.
    bool isSearch() const { return m_isSearch; }
    void setIsSearch(bool isSearch) { m_isSearch = isSearch; }
    QString keyword() const { return m_keyword; }
    void setKeyword(const QString& keyword) { m_keyword = keyword; }

    const BookListModel& booklist() const { return m_booklist; }
    // Shows the book and makes it the cell's book for the usage events.
    void setBooklist(const BookListModel& booklist);

    // "author·category·1.2万字"; the count only when there is one.
    static QString authorLine(const BookListModel& book);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void configBookName();

    ImageView* m_ivCover;
    AttributedLabel* m_lbBookName;
    AttributedLabel* m_lbAuthorName;
    AttributedLabel* m_lbBookIntro;
    bool m_isSearch = false;
    QString m_keyword;
    BookListModel m_booklist;
};

} // namespace moxsdk
