#pragma once

#include "ReaderMoxSDK/platform/ui/PageCurlRenderer.h"

#include <QWidget>

namespace moxsdk {

// Covers the page-curl view while a page turns and draws the curl.
class PageCurlOverlay final : public QWidget {
    Q_OBJECT
public:
    explicit PageCurlOverlay(QWidget* parent);

    void setPages(PageCurlRenderer::Pages pages);
    qreal edge() const { return m_edge; }
    void setEdge(qreal edge);
    // Drops the page images.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PageCurlRenderer::Pages m_pages;
    qreal m_edge = 0;
};

} // namespace moxsdk
