#pragma once

#include "ReaderMoxSDK/core/models/BookDetailModel.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

#include <memory>

namespace moxsdk {

class AttributedLabel;

// The rights notice of the book: description, author, rights, publisher and
// law, one per line, small and grey.
class BookCopyRightCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BookCopyRightCell(QWidget* parent = nullptr);

    const std::shared_ptr<BookDetailModel>& bookdetail() const { return m_bookdetail; }
    // Renders the cell from the module.
    void setBookdetail(std::shared_ptr<BookDetailModel> bookdetail);

    AttributedLabel* lbcopyright() const { return m_lbcopyright; }

    // The notice's five fields in order, one per line (empty lines for what is missing).
    static QString copyRightText(const std::optional<CopyRight>& copyRight);

private:
    std::shared_ptr<BookDetailModel> m_bookdetail;
    AttributedLabel* m_lbcopyright;
};

} // namespace moxsdk
