#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace moxsdk {

class AttributedLabel;
class ImageView;

// The top of the detail page above the module table: cover, name, author,
// category line and read-count pill over the page's blurred cover, then a
// white row of keyword tags. Without tags the row goes and the header is
// kTagRowHeight shorter.
class BookDetailHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 250;
    static constexpr int kTagRowHeight = 36;

    explicit BookDetailHeaderView(QWidget* parent = nullptr);

    // Fills the texts, the read count and (with a book) the tags.
    void updateHeader(const std::optional<BookListModel>& book);
    // Places one label per tag in a row; an empty list drops the tag row.
    void addAndLayoutTags(const QStringList& tags);
    static QLabel* labelWithTitle(const QString& title);

    // Channel, category and "连载中" or "已完结", joined by " · ".
    static QString categoryText(const std::optional<BookListModel>& book);
    // The read count with 万 or 亿: "0" without a book or for a count that is no number.
    static QString readCountText(const std::optional<BookListModel>& book);

    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbBookName() const { return m_lbBookName; }
    QLabel* lbAuthorName() const { return m_lbAuthorName; }
    QLabel* lbBookCategory() const { return m_lbBookCategory; }
    QWidget* containerTagView() const { return m_containerTagView; }
    QWidget* containerReadCountView() const { return m_containerReadCountView; }
    AttributedLabel* lbReadCount() const { return m_lbReadCount; }

signals:
    // The header dropped its tag row; the table must take the new height.
    void heightChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTagRow();

    ImageView* m_ivCover;
    QLabel* m_lbBookName;
    QLabel* m_lbAuthorName;
    QLabel* m_lbBookCategory;
    QWidget* m_containerReadCountView;
    AttributedLabel* m_lbReadCount;
    QWidget* m_tagRow;
    QWidget* m_containerTagView;
    int m_tagRowHeight = kTagRowHeight;
};

} // namespace moxsdk
