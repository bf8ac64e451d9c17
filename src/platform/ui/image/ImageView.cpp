/*
 * Paints m_previous fully and m_image over it at opacity m_fade, clipped to a rounded rectangle.
 * setImage cuts over at once. fadeTo keeps the old image as m_previous and lets an Animation raise
 * m_fade from 0 to 1, then drops the old image. setImageUrl numbers each request, so a completion
 * for a superseded address is ignored. Passing the view itself as the loader context means no
 * callback runs after the view is destroyed.
 */
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include "ReaderMoxSDK/platform/ui/image/ImageLoader.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <QPainter>
#include <QPainterPath>

namespace moxsdk {

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
}

void ImageView::setImage(const QImage& image)
{
    // A running fade is stopped so its progress no longer moves m_fade after the cut.
    if (m_fadeAnimation)
        m_fadeAnimation->stop();
    m_previous = QImage();
    m_fade = 1;
    m_image = image;
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    // An unchanged value skips the repaint.
    if (m_contentMode == mode)
        return;
    m_contentMode = mode;
    update();
}

void ImageView::setCornerRadius(qreal radius)
{
    if (m_cornerRadius == radius)
        return;
    m_cornerRadius = radius;
    update();
}

bool ImageView::isFading() const
{
    return m_fadeAnimation && m_fadeAnimation->isRunning();
}

void ImageView::setImageUrl(const QUrl& url, const QImage& placeholder, Transition transition)
{
    m_url = url;
    // Each call gets a new generation, and a completion carrying an older one is ignored.
    const quint64 generation = ++m_loadGeneration;
    // Showing the placeholder also stops any fade still running.
    setImage(placeholder);
    ImageLoader::shared().load(url, this, [this, generation, transition](const QImage& image, bool ok, ImageLoader::Source source) {
        // A newer address replaced this one (a reused cell).
        if (generation != m_loadGeneration)
            return;
        if (ok) {
            // Only a fresh download fades in; cached images appear at once.
            if (transition == Transition::Fade && source == ImageLoader::Source::Network)
                fadeTo(image);
            else
                setImage(image);
        }
        // Emitted on failure too, with the placeholder still showing.
        emit imageLoadFinished(ok);
    });
}

void ImageView::fadeTo(const QImage& image)
{
    // With transitions switched off (screenshots), the image shows at once.
    if (!PlatformUI::animationsEnabled()) {
        setImage(image);
        return;
    }
    if (m_fadeAnimation)
        m_fadeAnimation->stop();
    // The current image becomes the one faded out from, and the new image starts invisible.
    m_previous = m_image;
    m_image = image;
    m_fade = 0;
    m_fadeAnimation = Animation::start(
        this, kFadeMs,
        [this](qreal progress) {
            m_fade = progress;
            update();
        },
        [this](bool) {
            m_previous = QImage();
            m_fade = 1;
            update();
        });
    update();
}

void ImageView::drawImage(QPainter& painter, const QImage& image) const
{
    // Null or empty images draw nothing.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    QSizeF size = image.size();
    // Example with a 200x100 image in a 100x100 view: ScaleToFill gives 100x100, AspectFit gives
    // 100x50 centered at y 25, and AspectFill gives 200x100 starting at x -50, which the clip
    // trims.
    switch (m_contentMode) {
    case ContentMode::ScaleToFill:
        size = QSizeF(rect().size());
        break;
    case ContentMode::AspectFit:
        size.scale(rect().size(), Qt::KeepAspectRatio);
        break;
    case ContentMode::AspectFill:
        size.scale(rect().size(), Qt::KeepAspectRatioByExpanding);
        break;
    }
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect()).center());
    painter.drawImage(target, image);
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // A radius of 0 gives a plain rectangular clip.
    clip.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.setClipPath(clip);
    drawImage(painter, m_previous);
    painter.setOpacity(m_fade);
    drawImage(painter, m_image);
}

} // namespace moxsdk
