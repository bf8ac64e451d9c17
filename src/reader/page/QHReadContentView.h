#pragma once

#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"
#include "ReaderMoxSDK/reader/chapter/QHReadPage.h"
#include "ReaderMoxSDK/reader/page/QHReadContentViewDelegate.h"

#include "ReaderMoxSDK/pxreader/PXReaderParagraphInfo.h"
#include "ReaderMoxSDK/core/screens/BaseView.h"
#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QPointer>

class QPushButton;

namespace moxsdk {

class PXReaderView;
class ReaderHintHeaderFooterView;

// The reader's view of one page: the theme's background, the engine's page
// view over the text area, the header and footer (none in vertical scroll,
// where the screen shows one fixed pair), an activity indicator while the
// page is laid out and the failure placeholder with retry when its chapter
// failed to load. Holds its page and chapter; the page lists it weakly and
// reloads it when its content changes. Main thread only.
class QHReadContentView : public BaseView {
    Q_OBJECT
public:
    // Built for one page with a frame; `isBackSide` for the back of a curled
    // page. The delegate, if any, is a QObject implementing
    // QHReadContentViewDelegate, held weakly.
    QHReadContentView(QHReadPagePtr page, bool isBackSide, QHReadChapterPtr chapter, const QRect& frame,
        WeakInterface<QHReadContentViewDelegate> delegate = {}, QWidget* parent = nullptr);

    const QHReadPagePtr& page() const { return m_page; }
    const QHReadChapterPtr& chapter() const { return m_chapter; }
    PXReaderView* drawTextView() const { return m_drawTextView; }
    ReaderHintHeaderFooterView* hintHeaderFooterView() const { return m_hintHeaderFooterView; }
    QHReadContentViewDelegate* delegate() const { return m_delegate.get(); }

    // Brings the view up to date with its page: header and footer texts,
    // failure placeholder, page content, activity indicator.
    void reload();

    // The reply-count bubble after a paragraph's last line; hidden without replies.
    QPushButton* paragraphTailButton(const PXReaderParagraphInfoPtr& paragraph, QRectF lastLineFrame);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QHReadPagePtr m_page;
    QHReadChapterPtr m_chapter;
    PXReaderView* m_drawTextView;
    QWidget* m_container;
    ReaderHintHeaderFooterView* m_hintHeaderFooterView = nullptr;
    WeakInterface<QHReadContentViewDelegate> m_delegate;
};

} // namespace moxsdk
