/*
 * Keeps one content view filling this view; when mirrored the content is hidden and painted here
 * flipped left to right, otherwise it shows normally and this view paints nothing.
 */
#include "ReaderMoxSDK/platform/ui/MirrorView.h"

#include <QPainter>

namespace moxsdk {

MirrorView::MirrorView(QWidget* parent)
    : QWidget(parent)
{
}

void MirrorView::setContentView(QWidget* view)
{
    m_content = view;
    if (!view)
        return;
    view->setParent(this);
    // The content is sized to this view now, and again on every resize.
    view->setGeometry(rect());
    // Mirrored content stays hidden, so only the painted copy appears.
    view->setVisible(!m_mirrored);
    update();
}

void MirrorView::setMirrored(bool mirrored)
{
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    if (m_content)
        m_content->setVisible(!mirrored);
    update();
}

void MirrorView::resizeEvent(QResizeEvent*)
{
    if (m_content)
        m_content->setGeometry(rect());
}

void MirrorView::paintEvent(QPaintEvent*)
{
    if (!m_content || !m_mirrored)
        return;
    QPainter painter(this);
    painter.translate(width(), 0);
    // After the translate and the flip, a content point at x maps to width − x: in a 300-wide
    // view, x = 20 is drawn at 280.
    painter.scale(-1, 1);
    m_content->render(&painter, QPoint(), QRegion(), RenderFlags(DrawWindowBackground | DrawChildren));
}

} // namespace moxsdk
