#pragma once

#include "ReaderMoxSDK/platform/ui/list/FlowLayoutSection.h"
#include "ReaderMoxSDK/platform/ui/list/LayoutAttributes.h"

#include <QList>
#include <QSizeF>

#include <optional>

namespace moxsdk {

// The geometry of a flow layout: items fill lines across the list, lines
// stack along the scroll axis. A line's leftover space is spread evenly
// between its items; a line with one item sits at the leading inset. Items
// are centred across their line. Headers and footers span the list.
class FlowLayout {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    // boundsSize: the visible size of the list; only the side across the
    // scroll axis is used.
    void prepare(ScrollDirection direction, const QSizeF& boundsSize, const QList<FlowLayoutSection>& sections);

    const QList<LayoutAttributes>& attributes() const { return m_attributes; }
    QSizeF contentSize() const { return m_contentSize; }
    std::optional<QRectF> frame(const ElementKey& key) const;

private:
    QList<LayoutAttributes> m_attributes;
    QSizeF m_contentSize;
};

} // namespace moxsdk
