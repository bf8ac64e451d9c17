#pragma once

#include <QList>
#include <QMarginsF>
#include <QSizeF>

namespace moxsdk {

// What a flow layout needs to know of one section.
struct FlowLayoutSection {
    QList<QSizeF> itemSizes;
    QMarginsF inset;
    qreal minimumLineSpacing = 0;
    qreal minimumInteritemSpacing = 0;
    // Only the extent along the scroll axis counts; the other side spans the
    // whole list.
    QSizeF headerSize;
    QSizeF footerSize;
    // Grid look: the section's last line, when items ran out before it was
    // full, keeps the gap a full line of such items would have instead of
    // spreading out.
    bool lastLineFollowsGrid = false;
};

} // namespace moxsdk
