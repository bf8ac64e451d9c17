/*
 * Shows a translucent black layer over its whole parent, with a carrier widget in the middle for
 * the host's view and a close button just above the carrier's top-right corner. setup styles the
 * layer, wires the close button and, when there is a parent, fills it and follows its resizes
 * through an event filter. resizeEvent places the carrier at content width and at the height set
 * by setCarrierHeight, and stretches each direct child of the carrier to fill it.
 */
#include "ReaderMoxSDK/reader/ads/ReaderNewDayAlertView.h"

#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include <QEvent>
#include <QPointer>

namespace moxsdk {

ReaderNewDayAlertView::ReaderNewDayAlertView(QWidget* parent)
    : BaseView(parent)
    , m_adCarrierView(new QWidget(this))
    , m_btnClose(new Button(this))
{
}

void ReaderNewDayAlertView::setup()
{
    setAutoFillBackground(true);
    QPalette dim = palette();
    dim.setColor(QPalette::Window, QColor(0, 0, 0, 102));
    setPalette(dim);
    m_btnClose->setImage(imageWithColor(SDKImageLoader::image(QStringLiteral("reader_ad_close"), QSize(24, 24)), Qt::white));
    QPointer<ReaderNewDayAlertView> self(this);
    m_btnClose->setTapHandler([self](Button*) {
        if (!self)
            return;
        // The completion is copied to a local first, so it still runs after the view is hidden and
        // queued for deletion.
        const std::function<void()> done = self->completion;
        self->hide();
        self->deleteLater();
        if (done)
            done();
    });
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
        parentWidget()->installEventFilter(this);
    }
}

void ReaderNewDayAlertView::setCarrierHeight(int height)
{
    // A negative height is clamped to 0. The layout is redone at once by calling resizeEvent
    // directly, which ignores its argument.
    m_carrierHeight = std::max(0, height);
    resizeEvent(nullptr);
}

bool ReaderNewDayAlertView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return BaseView::eventFilter(watched, event);
}

void ReaderNewDayAlertView::resizeEvent(QResizeEvent*)
{
    const int carrierWidth = int(QHReadConfig::contentSize().width());
    // With height 0, the carrier is an empty band at the vertical centre.
    const QRect carrier((width() - carrierWidth) / 2, (height() - m_carrierHeight) / 2, carrierWidth, m_carrierHeight);
    m_adCarrierView->setGeometry(carrier);
    for (QWidget* child : m_adCarrierView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(m_adCarrierView->rect());
    // The 44-pixel button is right-aligned with the carrier and sits 6 px above it. For example, a
    // carrier at x 20 with width 335 has right() 354, which puts the button at x 311.
    m_btnClose->setGeometry(carrier.right() + 1 - 44, carrier.top() - 50, 44, 44);
}

} // namespace moxsdk
