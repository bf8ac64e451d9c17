#include "page/QHReadContentView.h"

#include "screen/BookReaderViewController.h"
#include "settings/QHReadConfig.h"

#include "PXReaderView.h"

#include "screens/SpaceViews.h"

QHReadContentView::QHReadContentView(QHReadPagePtr page, bool isBackSide, QHReadChapterPtr chapter, const QRect& frame)
    : m_page(std::move(page))
    , m_chapter(std::move(chapter))
    , m_drawTextView(new PXReaderView(QRectF(), this))
{
    setGeometry(frame);
    m_drawTextView->setBackground(isBackSide);
    BookReaderViewController* reader = m_chapter->readVC();
    const ReaderSkinType skin = reader ? reader->config()->skinType() : ReaderSkinType::normal;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, item(skin).bgColor);
    setPalette(palette);
    setAutoFillBackground(true);
    const QMarginsF insets = QHReadConfig::contentInsets();
    const bool verticalScroll = reader && reader->config()->transitionStyle() == TransitionStyle::verticalScroll;
    m_drawTextView->setGeometry(QRectF(QPointF(insets.left(), verticalScroll ? 0 : insets.top()), QHReadConfig::contentSize()).toRect());
    m_page->addSegmentContentView(this);
    reload();
}

void QHReadContentView::reload()
{
    if (const std::function<void()>& retry = m_page->netErrorCallback()) {
        showFaildView(this, SpaceView::PositionType::center(0), [retry](QPushButton*) { retry(); });
        return;
    }
    hideSpaceView(this);
    if (const PXReaderSegmentPtr& segment = m_page->segment()) {
        if (BookReaderViewController* reader = m_chapter->readVC())
            segment->config = reader->config()->readConfig();
        m_drawTextView->setContextData(segment);
    }
}
