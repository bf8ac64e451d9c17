/*
 * Computes every header, cell and footer frame of a flow layout in one pass, section after
 * section, with a running position along the scroll axis. Each section adds its header, leading
 * inset, lines of items, trailing inset and footer in that order, and the final position becomes
 * the content length. Axes maps scroll-axis and cross-axis lengths onto width and height, so the
 * same code lays out both directions. frame() then looks keys up in the stored list.
 */
#include "ReaderMoxSDK/platform/ui/list/FlowLayout.h"

#include <algorithm>

namespace moxsdk {

namespace {

// Lengths along the scroll axis ("main") and across it ("cross"), so one
// algorithm serves both directions.
struct Axes {
    bool vertical = true;

    // Negative sizes count as zero along either axis.
    qreal main(const QSizeF& size) const { return std::max<qreal>(0, vertical ? size.height() : size.width()); }
    qreal cross(const QSizeF& size) const { return std::max<qreal>(0, vertical ? size.width() : size.height()); }
    qreal mainStart(const QMarginsF& m) const { return vertical ? m.top() : m.left(); }
    qreal mainEnd(const QMarginsF& m) const { return vertical ? m.bottom() : m.right(); }
    qreal crossStart(const QMarginsF& m) const { return vertical ? m.left() : m.top(); }
    qreal crossEnd(const QMarginsF& m) const { return vertical ? m.right() : m.bottom(); }
    QRectF rect(qreal mainPos, qreal crossPos, qreal mainLength, qreal crossLength) const
    {
        return vertical ? QRectF(crossPos, mainPos, crossLength, mainLength)
                        : QRectF(mainPos, crossPos, mainLength, crossLength);
    }
};

// Room for rounding in the sums of fractional widths.
constexpr qreal kFitTolerance = 1e-6;

} // namespace

void FlowLayout::prepare(ScrollDirection direction, const QSizeF& boundsSize, const QList<FlowLayoutSection>& sections)
{
    const Axes axes { direction == ScrollDirection::Vertical };
    const qreal crossExtent = axes.cross(boundsSize);
    m_attributes.clear();
    qreal pos = 0;

    for (int section = 0; section < sections.size(); ++section) {
        const FlowLayoutSection& s = sections[section];
        const qreal headerLength = axes.main(s.headerSize);
        if (headerLength > 0)
            m_attributes.append({ { ElementKind::Header, { section, 0 } }, axes.rect(pos, 0, headerLength, crossExtent) });
        pos += headerLength + axes.mainStart(s.inset);

        // Cross room left for items once the section's side insets are taken off.
        const qreal available = crossExtent - axes.crossStart(s.inset) - axes.crossEnd(s.inset);
        const qreal lineSpacing = std::max<qreal>(0, s.minimumLineSpacing);
        const qreal itemSpacing = std::max<qreal>(0, s.minimumInteritemSpacing);
        int first = 0;
        while (first < s.itemSizes.size()) {
            // Fill one line greedily.
            int end = first + 1;
            qreal used = axes.cross(s.itemSizes[first]);
            qreal lineLength = axes.main(s.itemSizes[first]);
            while (end < s.itemSizes.size()) {
                const qreal next = axes.cross(s.itemSizes[end]);
                // The line's first item is always taken, even one wider than the room, so each
                // line holds at least one item and the loop always advances.
                if (used + itemSpacing + next > available + kFitTolerance)
                    break;
                used += itemSpacing + next;
                lineLength = std::max(lineLength, axes.main(s.itemSizes[end]));
                ++end;
            }
            const int count = end - first;
            qreal itemsLength = 0;
            for (int i = first; i < end; ++i)
                itemsLength += axes.cross(s.itemSizes[i]);
            // Leftover room goes evenly between items: room 100 and widths 20, 20, 20 give a gap
            // of (100 - 60) / 2 = 20. Since the items fitted with the minimum spacing, the gap is
            // never below it beyond the tolerance.
            qreal gap = count > 1 ? (available - itemsLength) / (count - 1) : 0;
            if (s.lastLineFollowsGrid && end == s.itemSizes.size() && count > 1) {
                // The gap of a full line of items the size of this line's first.
                const qreal cell = axes.cross(s.itemSizes[first]);
                // How many first-sized cells a full line holds. With room 100, cell 20 and spacing
                // 10, fit = int(110 / 30) = 3, so a last line of two keeps min((100 - 40) / 1,
                // (100 - 60) / 2) = 20 instead of 60. A non-positive cell plus spacing leaves the
                // gap alone.
                const int fit = cell + itemSpacing > 0
                    ? int((available + itemSpacing + kFitTolerance) / (cell + itemSpacing))
                    : count;
                if (fit > count)
                    gap = std::min(gap, (available - fit * cell) / (fit - 1));
            }

            qreal crossPos = axes.crossStart(s.inset);
            for (int i = first; i < end; ++i) {
                const qreal itemMain = axes.main(s.itemSizes[i]);
                const qreal itemCross = axes.cross(s.itemSizes[i]);
                m_attributes.append({ { ElementKind::Cell, { section, i } },
                    axes.rect(pos + (lineLength - itemMain) / 2, crossPos, itemMain, itemCross) });
                crossPos += itemCross + gap;
            }
            pos += lineLength;
            first = end;
            // Line spacing goes only between lines, never after the section's last line.
            if (first < s.itemSizes.size())
                pos += lineSpacing;
        }
        pos += axes.mainEnd(s.inset);

        const qreal footerLength = axes.main(s.footerSize);
        if (footerLength > 0)
            m_attributes.append({ { ElementKind::Footer, { section, 0 } }, axes.rect(pos, 0, footerLength, crossExtent) });
        pos += footerLength;
    }
    m_contentSize = axes.vertical ? QSizeF(crossExtent, pos) : QSizeF(pos, crossExtent);
}

// A linear search that returns the first frame stored under the key.
std::optional<QRectF> FlowLayout::frame(const ElementKey& key) const
{
    const auto it = std::find_if(m_attributes.begin(), m_attributes.end(),
        [&key](const LayoutAttributes& a) { return a.key == key; });
    if (it == m_attributes.end())
        return std::nullopt;
    return it->frame;
}

} // namespace moxsdk
