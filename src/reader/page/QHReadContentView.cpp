/*
 * Builds and refreshes one page view. The constructor applies the theme background and copies the
 * reader's layout configuration into the page's segment. It then places the engine view inside a
 * full-size container, wires the paragraph callbacks, adds the header/footer overlay and calls
 * reload. reload switches between failure placeholder, content and activity indicator according to
 * the page's state. paragraphTailButton makes the reply-count bubbles the engine asks for. Because
 * the chapter's reader may be gone, settings are looked up each time and have fallbacks.
 */
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"

#include "ReaderMoxSDK/reader/page/ReaderHintHeaderFooterView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/pxreader/PXReaderView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/ResourceImages.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace moxsdk {

namespace {

// Returns null when the chapter has no reader; every caller here checks for that.
QHReadConfig* settingsOf(const QHReadChapter& chapter)
{
    BookReaderViewController* reader = chapter.readVC();
    return reader ? reader->config() : nullptr;
}

// Falls back to the normal skin when there are no settings.
ReaderSkinType skinOf(const QHReadConfig* settings)
{
    return settings ? settings->skinType() : ReaderSkinType::normal;
}

// With the reader gone the style counts as neither vertical scroll nor automatic.
std::optional<TransitionStyle> styleOf(const QHReadConfig* settings)
{
    // An empty optional equals no style, so without settings the constructor keeps the
    // header/footer, the top inset and touches.
    return settings ? std::optional(settings->transitionStyle()) : std::nullopt;
}

// The reply count on the bubble picture, both in the button's text colour.
class BubbleButton : public QPushButton {
public:
    // Empty until set; the paint then draws only the count.
    QPixmap bubble;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QColor colour = palette().color(QPalette::ButtonText);
        if (!bubble.isNull())
            painter.drawPixmap(rect(), imageWithColor(bubble, colour));
        painter.setPen(colour);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

QHReadContentView::QHReadContentView(QHReadPagePtr page, bool isBackSide, QHReadChapterPtr chapter,
    const QRect& frame, WeakInterface<QHReadContentViewDelegate> delegate, QWidget* parent)
    : BaseView(parent)
    , m_page(std::move(page))
    , m_chapter(std::move(chapter))
    , m_drawTextView(new PXReaderView)
    , m_container(new QWidget(this))
    , m_delegate(delegate)
{
    setGeometry(frame);
    m_drawTextView->setBackground(isBackSide);
    const QHReadConfig* settings = settingsOf(*m_chapter);
    QPalette background = palette();
    background.setColor(QPalette::Window, item(skinOf(settings)).bgColor);
    setPalette(background);
    setAutoFillBackground(true);
    // Without the reader the segment keeps the configuration it has: other
    // views of the page, and draws already under way, read it too.
    if (m_page->segment() && settings)
        m_page->segment()->config = settings->readConfig();

    m_container->setGeometry(rect());
    // The engine view sits inside the container, so making the container transparent to mouse
    // events below also covers the text.
    m_drawTextView->setParent(m_container);
    const std::optional<TransitionStyle> style = styleOf(settings);
    const QMarginsF insets = QHReadConfig::contentInsets();
    // Vertical scroll has no header on this view, so the text starts at the top edge. With a top
    // inset of 40, paged styles put the text at y=40 and vertical scroll at y=0.
    const qreal top = style == TransitionStyle::verticalScroll ? 0 : insets.top();
    m_drawTextView->setGeometry(QRectF(QPointF(insets.left(), top), QHReadConfig::contentSize()).toRect());
    m_page->addSegmentContentView(this);

    // Both callbacks hold a QPointer, so engine calls after this view is destroyed return null or
    // do nothing.
    m_drawTextView->setParagraphTailView([view = QPointer(this)](const PXReaderParagraphInfoPtr& paragraph, QRectF lastLineFrame) -> QWidget* {
        return view ? view->paragraphTailButton(paragraph, lastLineFrame) : nullptr;
    });
    m_drawTextView->setParagraphSelected([view = QPointer(this)](const PXReaderParagraphInfoPtr& paragraph, PXReaderView&) {
        if (view && view->m_delegate)
            view->m_delegate->paragraphSelected(paragraph, view);
    });

    if (style != TransitionStyle::verticalScroll) {
        // Made through BaseView::make so that the overlay's setup runs.
        m_hintHeaderFooterView = BaseView::make<ReaderHintHeaderFooterView>(this);
        m_hintHeaderFooterView->setGeometry(rect());
    }
    // Pages are revealed on their own: the text takes no touches.
    if (style == TransitionStyle::autoGradually)
        m_container->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Comes last, once the overlay exists; earlier, the header and footer texts would stay blank
    // until the next reload.
    reload();
}

void QHReadContentView::reload()
{
    const int index = m_page->index();
    const BookReaderViewController* reader = m_chapter->readVC();
    const QHReadConfig* settings = reader ? reader->config() : nullptr;
    std::optional<QString> title;
    // Page index 0 shows the book name and other pages show the chapter name. Without a book model
    // the title stays empty, which clears the label.
    if (index != 0)
        title = m_chapter->chapterModel().chapterName;
    else if (reader && reader->readModel() && reader->readModel()->bookListModel)
        title = reader->readModel()->bookListModel->bookName;

    if (m_hintHeaderFooterView) {
        // One-based: index 2 of a 10-page chapter shows "3 / 10".
        const QString offset = QStringLiteral("%1 / %2").arg(index + 1).arg(m_chapter->pageArray().size());
        m_hintHeaderFooterView->render(item(skinOf(settings)).textColor, title, offset);
    }

    // A set error callback marks a failed load. The placeholder replaces the indicator, and the
    // rest of the reload is skipped.
    if (m_page->netErrorCallback()) {
        Toast::hideActivity(this);
        showFaildView(this, SpaceView::PositionType::center(0), [view = QPointer(this)](QPushButton*) {
            if (!view)
                return;
            // Copied: the retry may replace the page's callback.
            const std::function<void()> retry = view->m_page->netErrorCallback();
            if (retry)
                retry();
        });
        return;
    }
    // Once the error is gone, a placeholder shown by an earlier reload is removed.
    if (spaceView(this))
        hideSpaceView(this);
    if (m_page->segment())
        m_drawTextView->setContextData(m_page->segment());

    // With content present and no layout in progress the indicator goes away. Otherwise other
    // toasts are cleared and the indicator shows.
    if (m_page->segment() && !m_page->operating()) {
        Toast::hideActivity(this);
    } else {
        Toast::hideAllToasts(this);
        Toast::showActivity(this);
    }
}

QPushButton* QHReadContentView::paragraphTailButton(const PXReaderParagraphInfoPtr& paragraph, QRectF lastLineFrame)
{
    // Made without a parent and handed back to the engine through the tail-view callback.
    auto* button = new BubbleButton;
    // A null paragraph counts as zero replies; counts above 999 show as 999.
    const int replies = paragraph ? paragraph->threadReplyCount : 0;
    button->setText(QString::number(std::min(replies, 999)));
    connect(button, &QPushButton::clicked, this,
        [view = QPointer(this), part = std::weak_ptr<PXReaderParagraphInfo>(paragraph)] {
            if (view && view->m_delegate)
                view->m_delegate->paragraphCountTapHandler(part.lock(), view);
        });
    // The host's own picture, from its resources.
    button->bubble = ResourceImages::named(QStringLiteral(":"), QStringLiteral("mox_segment_bubble"));
    const QHReadConfig* settings = settingsOf(*m_chapter);
    if (settings) {
        const QHParagraphStyle& body = settings->readConfig()->mainBody;
        QFont font = body.font;
        // A 22 px body font gives a 10 px count. A font sized in points reports pixelSize -1,
        // which rounds to 0 and is raised to 1.
        font.setPixelSize(qMax(1, qRound(font.pixelSize() / 2.2)));
        button->setFont(font);
        QPalette colours = button->palette();
        colours.setColor(QPalette::ButtonText, body.textColor);
        button->setPalette(colours);
    }
    // The width is three quarters of the last line's height, capped at 24, and the height is 5/6
    // of that. A 20-high line gives 15×13 after rounding; a 40-high line gives 24×20.
    const qreal width = std::min(lastLineFrame.height() * 3 * 0.25, 24.0);
    button->resize(QSizeF(width, width * 5 / 6).toSize());
    // Created even for zero replies, but hidden then.
    button->setVisible(replies > 0);
    return button;
}

void QHReadContentView::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    // The container and the overlay follow the full rect, while the engine view keeps its fixed
    // content geometry.
    m_container->setGeometry(rect());
    if (m_hintHeaderFooterView)
        m_hintHeaderFooterView->setGeometry(rect());
}

} // namespace moxsdk
