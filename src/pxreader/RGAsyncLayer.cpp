#include "ReaderMoxSDK/pxreader/RGAsyncLayer.h"

#include "ReaderMoxSDK/pxreader/RGBitmapPool.h"

#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <QtMath>

namespace moxsdk {

// Everything a draw needs, captured on the main thread. The render queue reads
// nothing else; the layer itself is only reached back on the main thread.
struct RGAsyncLayer::Draw {
    std::shared_ptr<RGAsyncLayerDisplayTask> task;
    std::shared_ptr<RGSentinel> sentinel;
    int32_t value = 0;
    QSizeF size;
    bool opaque = false;
    std::optional<QColor> backgroundColor;
    qreal scale = 1;
    QPointer<RGAsyncLayer> layer;

    bool isCancelled() const { return sentinel->value() != value; }
};

RGAsyncLayer::RGAsyncLayer(QWidget* view, RGAsyncLayerDelegate* delegate)
    : QObject(view)
    , m_view(view)
    , m_delegate(delegate)
    , m_scale(ScreenMetrics::current().scale)
    , m_contentsScale(m_scale)
{
}

RGAsyncLayer::~RGAsyncLayer()
{
    m_sentinel->increase();
    // The next page view's first draw takes the bitmap, already mapped.
    releaseContents();
}

void RGAsyncLayer::setContentsScale(qreal contentsScale)
{
    m_contentsScale = contentsScale;
}

void RGAsyncLayer::setOpaque(bool opaque)
{
    m_opaque = opaque;
}

void RGAsyncLayer::setBackgroundColor(std::optional<QColor> color)
{
    m_backgroundColor = color;
}

void RGAsyncLayer::setContents(QImage contents)
{
    releaseContents();
    m_contents = std::move(contents);
    Q_EMIT contentsChanged();
}

void RGAsyncLayer::releaseContents()
{
    // A page bitmap is large: let go of it off the main thread, for the next draw.
    if (!m_contents.isNull())
        m_releaseQueue([old = std::exchange(m_contents, QImage())]() mutable { RGBitmapPool::shared().recycle(std::move(old)); });
}

void RGAsyncLayer::setRenderQueuePool(std::shared_ptr<RGRenderQueuePool> pool)
{
    m_renderQueues = std::move(pool);
}

void RGAsyncLayer::setReleaseQueue(ReleaseQueue releaseQueue)
{
    m_releaseQueue = std::move(releaseQueue);
}

void RGAsyncLayer::setNeedsDisplay()
{
    m_sentinel->increase();
    if (m_displayScheduled)
        return;
    m_displayScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_displayScheduled = false;
            display();
        },
        Qt::QueuedConnection);
}

void RGAsyncLayer::display()
{
    displayAsync();
}

void RGAsyncLayer::clearContents()
{
    if (!m_contents.isNull())
        setContents(QImage());
}

void RGAsyncLayer::displayAsync()
{
    if (!m_delegate || !m_view)
        return;
    auto task = m_delegate->newAsyncDisplayTask();
    if (!task)
        return;
    if (task->willDisplay)
        task->willDisplay(*this);
    const QSizeF size(m_view->size());
    if (!task->display || size.width() < 1 || size.height() < 1) {
        // Nothing to draw (a layer below one point is never drawn): the old
        // contents go at once.
        clearContents();
        if (task->didDisplay)
            task->didDisplay(*this, true);
        return;
    }

    auto draw = std::make_shared<Draw>();
    draw->task = task;
    draw->sentinel = m_sentinel;
    draw->value = m_sentinel->value();
    draw->size = size;
    draw->opaque = m_opaque;
    if (m_opaque)
        draw->backgroundColor = m_backgroundColor;
    draw->scale = m_contentsScale > 0 ? m_contentsScale : 1.0;
    draw->layer = this;
    auto queue = (m_renderQueues ? m_renderQueues : RGRenderQueuePool::shared())->next();
    queue->async([draw = std::shared_ptr<const Draw>(std::move(draw))]() mutable { render(std::move(draw)); });
}

void RGAsyncLayer::render(std::shared_ptr<const Draw> draw)
{
    if (draw->isCancelled()) {
        drop(std::move(draw));
        return;
    }
    const QSize pixels(qCeil(draw->size.width() * draw->scale), qCeil(draw->size.height() * draw->scale));
    QImage image = RGBitmapPool::shared().take(pixels, draw->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        drop(std::move(draw));
        return;
    }
    image.setDevicePixelRatio(draw->scale);
    if (draw->opaque) {
        if (!draw->backgroundColor || draw->backgroundColor->alpha() < 255)
            image.fill(Qt::white);
        if (draw->backgroundColor) {
            QPainter fill(&image);
            fill.fillRect(QRectF(QPointF(), draw->size), *draw->backgroundColor);
        }
    } else {
        image.fill(Qt::transparent);
    }

    const auto isCancelled = [pending = draw.get()] { return pending->isCancelled(); };
    {
        QPainter context(&image);
        context.setRenderHint(QPainter::Antialiasing);
        context.setRenderHint(QPainter::TextAntialiasing);
        draw->task->display(context, draw->size, isCancelled);
    }
    // Once more when the bitmap is complete, then on the main thread.
    if (draw->isCancelled()) {
        RGBitmapPool::shared().recycle(std::move(image));
        finish(std::move(draw), QImage());
        return;
    }
    finish(std::move(draw), std::move(image));
}

// Back on the main thread: installs the bitmap unless the draw went stale.
void RGAsyncLayer::finish(std::shared_ptr<const Draw> draw, QImage image)
{
    DispatchQueue::main().async([draw = std::move(draw), image = std::move(image)]() mutable {
        RGAsyncLayer* layer = draw->layer;
        if (!layer)
            return; // the layer is gone: the result is dropped
        const bool installed = !image.isNull() && !draw->isCancelled();
        if (installed)
            layer->setContents(std::move(image));
        if (draw->task->didDisplay)
            draw->task->didDisplay(*layer, installed);
    });
}

// A stale draw that ends without a callback still lets go on the main thread.
void RGAsyncLayer::drop(std::shared_ptr<const Draw> draw)
{
    DispatchQueue::main().async([draw = std::move(draw)] {});
}

} // namespace moxsdk
