/*
 * Paints the page curl from stored snapshots and the fold edge, repainting on each change; it
 * starts hidden and hides again when cleared.
 */
#include "ReaderMoxSDK/platform/ui/PageCurlOverlay.h"

#include <QPainter>

namespace moxsdk {

PageCurlOverlay::PageCurlOverlay(QWidget* parent)
    : QWidget(parent)
{
    // Input goes to the view below, which owns the pan.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PageCurlOverlay::setPages(PageCurlRenderer::Pages pages)
{
    m_pages = std::move(pages);
    update();
}

void PageCurlOverlay::setEdge(qreal edge)
{
    m_edge = edge;
    update();
}

void PageCurlOverlay::clear()
{
    m_pages = {};
    hide();
}

void PageCurlOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The renderer bounds the edge to plus or minus the width.
    PageCurlRenderer::paint(painter, size(), m_pages, m_edge);
}

} // namespace moxsdk
