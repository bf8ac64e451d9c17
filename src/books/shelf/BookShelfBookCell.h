#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include <optional>

class QLabel;

namespace moxsdk {

class ImageView;

// What the shelf's grid and list cells share: the cover, the update badge,
// the name and the reading-status line, filled from a shelf row. The two
// cells differ only in where these sit.
class BookShelfBookCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookShelfBookCell(QWidget* parent = nullptr);

    const std::optional<BookShelfDBModel>& bookShelf() const { return m_bookShelf; }
    // Fills the cell, and makes the row's book the cell's analytics book.
    void setBookShelf(const std::optional<BookShelfDBModel>& bookShelf);

    // "已读完最新章节", "未开始阅读" or "<n>章未读", the first rule that holds.
    static QString statusText(const BookShelfDBModel& row);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* ivNew() const { return m_ivNew; }
    QLabel* lbBookName() const { return m_lbBookName; }

protected:
    // The grid's lbUpdate or the list's lbBookUpdate.
    QLabel* statusLabel() const { return m_statusLabel; }
    virtual void fillExtras(const BookShelfDBModel& row) { }
    // Fits the name into its label's width, cut short with "…" when needed.
    void fitName();

private:
    std::optional<BookShelfDBModel> m_bookShelf;
    ImageView* m_ivCover;
    QLabel* m_ivNew;
    QLabel* m_lbBookName;
    QLabel* m_statusLabel;
};

} // namespace moxsdk
