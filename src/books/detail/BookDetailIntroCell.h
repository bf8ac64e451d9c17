#pragma once

#include "ReaderMoxSDK/core/models/BookDetailModel.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

#include <functional>
#include <memory>

class QLabel;

namespace moxsdk {

class AttributedLabel;
class Button;

// The introduction module: the chapter count and update line (a button to
// the chapter list) and the introduction, cut to three lines with
// "查看更多" until the user expands it.
class BookDetailIntroCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BookDetailIntroCell(QWidget* parent = nullptr);

    // Set before the module: the page keeps the expanded state.
    bool isIntroExpand() const { return m_isIntroExpand; }
    void setIntroExpand(bool expand) { m_isIntroExpand = expand; }
    // Asks the page to expand (true) or collapse (false).
    std::function<void(bool)> expandBlock;

    const std::shared_ptr<BookDetailModel>& bookdetail() const { return m_bookdetail; }
    // Renders the cell from the module.
    void setBookdetail(std::shared_ptr<BookDetailModel> bookdetail);

    AttributedLabel* lbIntro() const { return m_lbIntro; }
    QLabel* lbStatus() const { return m_lbStatus; }
    Button* btnChapterList() const { return m_btnChapterList; }

    // "共N章", six spaces, then how long ago the last chapter came out for a
    // book still being written, else "已完结".
    static QString statusText(const BookListModel& book, const QDateTime& now);

    void btnDidClicked(int tag);
    void prepareForReuse() override;

private:
    bool m_isIntroExpand = false;
    std::shared_ptr<BookDetailModel> m_bookdetail;
    AttributedLabel* m_lbIntro;
    QLabel* m_lbStatus;
    Button* m_btnChapterList;
};

} // namespace moxsdk
