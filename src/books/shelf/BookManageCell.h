/*
 * Declares the batch-manage row: the optional shelf model it was last given, and three views
 * created as children of the content view.
 */
#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

#include <optional>

class QLabel;

namespace moxsdk {

class ImageView;

// A book of the batch-manage list: cover, name, and author with category.
class BookManageCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BookManageCell(QWidget* parent = nullptr);

    // This is empty until setBookShelf is called, and may be nullopt afterwards.
    const std::optional<BookShelfDBModel>& bookShelf() const { return m_bookShelf; }
    // The labels are filled only when the model holds a value.
    void setBookShelf(const std::optional<BookShelfDBModel>& bookShelf);

    QLabel* lbBookName() const { return m_lbBookName; }
    QLabel* lbAuthorName() const { return m_lbAuthorName; }
    ImageView* ivCover() const { return m_ivCover; }

private:
    std::optional<BookShelfDBModel> m_bookShelf;
    QLabel* m_lbBookName;
    QLabel* m_lbAuthorName;
    ImageView* m_ivCover;
};

} // namespace moxsdk
