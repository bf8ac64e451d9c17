#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace moxsdk {

class PXReaderView;

// A reserved vertical slot on a page, filled by a view of the host.
class PXReaderPlaceholder {
public:
    using ViewFactory = std::function<QWidget*(PXReaderPlaceholder& placeholder)>;

    PXReaderPlaceholder(qreal originY, qreal height, ViewFactory customView)
        : y(originY)
        , height(height)
        , customView(std::move(customView))
    {
    }

    qreal y = 0;
    qreal height = 0;
    // The page view that shows the slot, once one does.
    QPointer<PXReaderView> readerView;
    ViewFactory customView;
};

using PXReaderPlaceholderPtr = std::shared_ptr<PXReaderPlaceholder>;
using PXReaderPlaceholderList = QList<PXReaderPlaceholderPtr>;

} // namespace moxsdk
