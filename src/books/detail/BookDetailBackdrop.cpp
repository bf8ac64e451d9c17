/*
 * Stacks three views at the top of the detail page's view, all sized to origialFrame: the blurred
 * cover image, a translucent white wash over it and a dark veil on top, which starts hidden.
 * follow moves or stretches only the image, through imageFrame, as the table's content offset
 * changes; the wash and veil keep their first frame.
 */
#include "ReaderMoxSDK/books/detail/BookDetailBackdrop.h"

#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QGraphicsBlurEffect>
#include <QWidget>

namespace moxsdk {

namespace {

// Height over width of the backdrop.
constexpr qreal kAspect = 1.2;

// A flat colour layer that lets clicks pass through to the table above it.
QWidget* filled(QWidget* parent, const QColor& color)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    return view;
}

} // namespace

BookDetailBackdrop::BookDetailBackdrop(QWidget* pageView)
    : QObject(pageView)
    , m_imageView(new ImageView(pageView))
    // A light blur: the cover's colours, washed with white.
    , m_blurView(filled(pageView, QColor(255, 255, 255, 70)))
    , m_shadowView(filled(pageView, QColor(0, 0, 0, int(0.35 * 255))))
{
    m_imageView->setContentMode(ImageView::ContentMode::AspectFill);
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* blur = new QGraphicsBlurEffect(m_imageView);
    blur->setBlurRadius(40);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    m_imageView->setGraphicsEffect(blur);
    const QRect frame = origialFrame().toRect();
    // Each lower() moves a view to the bottom, so the image ends lowest, the wash above it and the
    // veil above both, all below the page's other children.
    for (QWidget* view : std::initializer_list<QWidget*> { m_shadowView, m_blurView, m_imageView }) {
        view->setGeometry(frame);
        view->lower();
    }
    m_shadowView->hide();
}

QRectF BookDetailBackdrop::origialFrame()
{
    return QRectF(0, 0, kScreenWidth(), kAspect * kScreenWidth());
}

QRectF BookDetailBackdrop::imageFrame(const QRectF& origial, qreal y)
{
    // Scrolled up: the image moves up with the content by y.
    if (y > 0)
        return origial.translated(0, -y);
    // Pulled down: the height grows by -y and the width keeps the aspect, centred with the top
    // edge fixed; for W 375 and y -60, height 510, width 425, x -25.
    if (y < 0) {
        const qreal height = origial.height() - y;
        const qreal width = height / kAspect;
        return QRectF(origial.x() + (origial.width() - width) / 2, origial.y(), width, height);
    }
    return origial;
}

void BookDetailBackdrop::setCoverUrl(const QUrl& url)
{
    m_imageView->setImageUrl(url);
}

void BookDetailBackdrop::follow(qreal contentOffsetY)
{
    // The frame is computed from origialFrame every time, so nothing accumulates between calls.
    m_imageView->setGeometry(imageFrame(origialFrame(), contentOffsetY).toRect());
}

} // namespace moxsdk
