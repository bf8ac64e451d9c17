#include "ReaderMoxSDK/books/detail/BookDetailAdCell.h"

#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

namespace moxsdk {

BookDetailAdCell::BookDetailAdCell(QWidget* parent)
    : TableViewCell(parent)
    , m_slot(this, [this](double height) {
        if (updateAdHeight)
            updateAdHeight(height);
    })
{
}

void BookDetailAdCell::setBookdetail(std::shared_ptr<BookDetailModel> bookdetail)
{
    m_bookdetail = std::move(bookdetail);
    if (!m_bookdetail) {
        m_slot.release();
        return;
    }
    // The slot spans the screen.
    m_slot.present(m_bookdetail, kScreenWidth());
}

void BookDetailAdCell::prepareForReuse()
{
    // The view stays in the cell until the cell is given a module: most
    // often the list hands it the same one again.
    m_bookdetail.reset();
    updateAdHeight = nullptr;
}

void BookDetailAdCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    m_slot.layout();
}

} // namespace moxsdk
