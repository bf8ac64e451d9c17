#pragma once

#include <QPainter>
#include <QSizeF>

#include <functional>

namespace moxsdk {

class RGAsyncLayer;

// One draw of a display layer. Any closure may be left empty.
struct RGAsyncLayerDisplayTask {
    using IsCancelled = std::function<bool()>;

    // Main thread, before any drawing starts.
    std::function<void(RGAsyncLayer& layer)> willDisplay;
    // Render queue: draws into a bitmap of the layer's size (in points). It
    // must only read what it captured; `isCancelled` answers whether the draw
    // has become stale, so a long draw can stop early.
    std::function<void(QPainter& context, QSizeF size, const IsCancelled& isCancelled)> display;
    // Main thread, when the draw ends: true when the contents were installed
    // (or cleared because there was nothing to draw), false when cancelled.
    std::function<void(RGAsyncLayer& layer, bool finished)> didDisplay;
};

} // namespace moxsdk
