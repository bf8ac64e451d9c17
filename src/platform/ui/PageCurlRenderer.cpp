#include "ReaderMoxSDK/platform/ui/PageCurlRenderer.h"

#include <QLinearGradient>
#include <QPainter>

namespace moxsdk {

namespace {
constexpr qreal kShadowWidth = 40;
constexpr int kShadowAlpha = 110;
// A single-sided leaf shows its front through the paper, faded.
constexpr qreal kSeeThroughOpacity = 0.25;
}

void PageCurlRenderer::paint(QPainter& painter, const QSize& size, const Pages& pages, qreal edge)
{
    const qreal w = size.width();
    const qreal h = size.height();
    edge = qBound(-w, edge, w);
    const qreal fold = (edge + w) / 2;
    const QRectF whole(0, 0, w, h);

    painter.save();
    painter.fillRect(whole, Qt::white);
    // The page beneath, right of the fold.
    painter.setClipRect(QRectF(fold, 0, w - fold, h));
    painter.drawPixmap(whole, pages.beneath, QRectF(pages.beneath.rect()));
    // The leaf's shadow falls on the page beneath, strongest at the fold.
    const qreal shadow = qMin(kShadowWidth, (w - fold) * 0.5);
    QLinearGradient shade(fold, 0, fold + shadow, 0);
    shade.setColorAt(0, QColor(0, 0, 0, kShadowAlpha));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(fold, 0, shadow, h), shade);

    // The flat part of the leaf.
    painter.setClipRect(QRectF(0, 0, qMax<qreal>(0, fold), h));
    painter.drawPixmap(whole, pages.leafFront, QRectF(pages.leafFront.rect()));

    // The flap: the leaf beyond the fold, turned over.
    const qreal flapLeft = qMax<qreal>(0, edge);
    const QRectF flap(flapLeft, 0, qMax<qreal>(0, fold - flapLeft), h);
    painter.setClipRect(flap);
    if (!pages.leafBack.isNull()) {
        // The back's left edge lies at the leaf's free edge, as in a book.
        painter.drawPixmap(QRectF(edge, 0, w, h), pages.leafBack, QRectF(pages.leafBack.rect()));
    } else {
        // Each point of the front seen from behind, reflected about the fold.
        painter.save();
        painter.fillRect(flap, Qt::white);
        painter.translate(2 * fold, 0);
        painter.scale(-1, 1);
        painter.setOpacity(kSeeThroughOpacity);
        painter.drawPixmap(whole, pages.leafFront, QRectF(pages.leafFront.rect()));
        painter.restore();
    }
    // The flap curves away from the light towards the fold.
    QLinearGradient curve(flap.left(), 0, fold, 0);
    curve.setColorAt(0, QColor(255, 255, 255, 60));
    curve.setColorAt(0.7, QColor(0, 0, 0, 0));
    curve.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(flap, curve);
    painter.restore();
}

} // namespace moxsdk
