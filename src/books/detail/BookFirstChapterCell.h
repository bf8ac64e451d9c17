#pragma once

#include "ReaderMoxSDK/core/models/BookDetailModel.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace moxsdk {

class AttributedLabel;
class Button;
class GradientView;

// The book's first chapter: nine lines under a fade until the page expands
// it, then the whole text and a button on to the next chapter in the reader.
class BookFirstChapterCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kCollapsedLines = 9;

    explicit BookFirstChapterCell(QWidget* parent = nullptr);

    // Set before the module: the page keeps the expanded state.
    bool isExpand() const { return m_isExpand; }
    void setExpand(bool expand) { m_isExpand = expand; }
    // Asks the page to expand the chapter.
    std::function<void(bool)> expandBlock;

    const std::shared_ptr<BookDetailModel>& bookdetail() const { return m_bookdetail; }
    // Renders the cell from the module.
    void setBookdetail(std::shared_ptr<BookDetailModel> bookdetail);

    AttributedLabel* lbFirstChapter() const { return m_lbFirstChapter; }
    QLabel* lbHint() const { return m_lbHint; }
    QLabel* ivArrow() const { return m_ivArrow; }
    GradientView* ivShadowCover() const { return m_ivShadowCover; }
    Button* btnMore() const { return m_btnMore; }

    // "nextChapterId" of the first chapter, only when it holds an integer
    // within the 64-bit range.
    static std::optional<qint64> nextChapterId(const QJsonObject& firstChapter);

    void btnDidClicked();
    void prepareForReuse() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeShadowCover();

    bool m_isExpand = false;
    std::shared_ptr<BookDetailModel> m_bookdetail;
    AttributedLabel* m_lbFirstChapter;
    QLabel* m_lbHint;
    QLabel* m_ivArrow;
    GradientView* m_ivShadowCover;
    Button* m_btnMore;
};

} // namespace moxsdk
