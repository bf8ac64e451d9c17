#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include <QList>

namespace moxsdk {

class SearchTagLabel;

// The hot-word cloud of the search page: one batch of hot words as tags in
// cycling colours. Setting the step lays out that batch and reports it shown;
// a tap on a tag reports it and opens its book.
class SearchTagCell : public ReusableView {
    Q_OBJECT
public:
    explicit SearchTagCell(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    const QList<BookListModel>& searchModule() const { return m_searchModule; }
    // All hot words of the module; set before the step.
    void setSearchModule(const QList<BookListModel>& searchModule) { m_searchModule = searchModule; }
    int step() const { return m_step; }
    void setStep(int step);

    // Replaces the tags by those of the books.
    void addAndLayoutTags(const QList<BookListModel>& books);
    QList<SearchTagLabel*> tags() const;
    SearchTagLabel* labelWithTitle(const BookListModel& book);

    // The background of the tag at `position` of its batch.
    static QColor tagColor(qsizetype position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tagDidCLick(SearchTagLabel* label);

    QWidget* m_containerView;
    int m_step = 0;
    QList<BookListModel> m_searchModule;
};

} // namespace moxsdk
