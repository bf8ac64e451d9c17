#pragma once

#include "ReaderMoxSDK/pxreader/RGAsyncLayerDelegate.h"
#include "ReaderMoxSDK/pxreader/RGBitmapPool.h"
#include "ReaderMoxSDK/pxreader/RGRenderQueuePool.h"
#include "ReaderMoxSDK/pxreader/RGSentinel.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace moxsdk {

// The backing of a view whose contents are drawn off the main thread: asks
// its delegate for a display task, draws the task into a bitmap on a render
// queue and installs the bitmap on the main thread. Requests to redraw made
// during one turn of the main loop give one draw; a newer request, or the
// layer's end, cancels every older draw.
class RGAsyncLayer final : public QObject {
    Q_OBJECT

public:
    using ReleaseQueue = std::function<void(DispatchQueue::Task)>;

    // `view` hosts the layer: its size is the layer's size. The delegate is
    // asked for a task at every draw; it must outlive the layer.
    RGAsyncLayer(QWidget* view, RGAsyncLayerDelegate* delegate);
    ~RGAsyncLayer() override;

    // The scale of the kit's screen, read when the layer was made.
    qreal scale() const { return m_scale; }

    qreal contentsScale() const { return m_contentsScale; }
    void setContentsScale(qreal contentsScale);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    std::optional<QColor> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::optional<QColor> color);

    // The installed bitmap; its device pixel ratio is the contents scale.
    const QImage& contents() const { return m_contents; }
    // Replaces the bitmap; the old one is released on the release queue.
    void setContents(QImage contents);

    // Cancels pending draws and draws again on the next turn of the main loop.
    void setNeedsDisplay();
    // Starts a draw now. Main thread.
    void display();

    // Where draws and releases run (tests and benchmarks swap them). By
    // default the shared render queues and the low-priority pool.
    void setRenderQueuePool(std::shared_ptr<RGRenderQueuePool> pool);
    void setReleaseQueue(ReleaseQueue releaseQueue);

Q_SIGNALS:
    void contentsChanged();

private:
    struct Draw;

    void displayAsync();
    void clearContents();
    void releaseContents();
    // A draw is handed along by value and always ends on the main thread, so
    // what it holds (the task's captures, the layer's pointer) is never
    // released on a render queue.
    static void render(std::shared_ptr<const Draw> draw);
    static void finish(std::shared_ptr<const Draw> draw, QImage image);
    static void drop(std::shared_ptr<const Draw> draw);

    const RGBitmapPool::User m_bitmapPoolUser;
    QPointer<QWidget> m_view;
    RGAsyncLayerDelegate* m_delegate;
    const std::shared_ptr<RGSentinel> m_sentinel = std::make_shared<RGSentinel>();
    const qreal m_scale;
    qreal m_contentsScale;
    bool m_opaque = false;
    std::optional<QColor> m_backgroundColor;
    QImage m_contents;
    bool m_displayScheduled = false;
    std::shared_ptr<RGRenderQueuePool> m_renderQueues;
    ReleaseQueue m_releaseQueue = DispatchQueue::utilityAsync;
};

} // namespace moxsdk
