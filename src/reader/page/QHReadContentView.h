#pragma once

#include "chapter/QHReadChapter.h"
#include "chapter/QHReadPage.h"

#include "screens/BaseView.h"

class PXReaderView;

// The view of one page of a chapter: the page's text in the text area on the
// theme's background, or the failure placeholder with its retry when the
// chapter's text could not be loaded. Holds its page and chapter, and
// reloads whenever the page's content changes.
class QHReadContentView : public BaseView {
    Q_OBJECT
public:
    QHReadContentView(QHReadPagePtr page, bool isBackSide, QHReadChapterPtr chapter, const QRect& frame);

    const QHReadPagePtr& page() const { return m_page; }
    const QHReadChapterPtr& chapter() const { return m_chapter; }
    PXReaderView* drawTextView() const { return m_drawTextView; }

    void reload();

private:
    QHReadPagePtr m_page;
    QHReadChapterPtr m_chapter;
    PXReaderView* m_drawTextView;
};
