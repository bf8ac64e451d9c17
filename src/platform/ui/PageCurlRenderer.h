#pragma once

#include <QPixmap>

class QPainter;

namespace moxsdk {

// Draws one frame of a page curl with the spine at the left edge. The leaf
// turns about a vertical fold halfway between its free edge and the right
// edge: left of the fold its front still lies flat, between its free edge
// and the fold lies the folded flap showing the leaf's back, right of the
// fold the page beneath shows, darkened near the fold.
class PageCurlRenderer {
public:
    struct Pages {
        QPixmap leafFront;
        // The leaf's back as the page shows it (already mirrored); none
        // shows the front through the paper.
        QPixmap leafBack;
        QPixmap beneath;
    };

    // `edge` is the x of the leaf's free edge, from the page width (flat)
    // to minus the page width (turned over).
    static void paint(QPainter& painter, const QSize& size, const Pages& pages, qreal edge);
};

} // namespace moxsdk
