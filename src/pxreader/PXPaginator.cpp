/*
 * Breaks a chapter's laid-out lines into pages. paginate walks the list and gives each page its
 * slots: the given ones for the first page, cached ones by page index after that. fillPage pours
 * lines into a Filling until one does not fit. Filling stacks lines with the spacing the previous
 * line's end asks for, moves a line below any slot it cuts into, and starts a new group there. A
 * page that is not the last may then be stretched to the bottom margin, and each page's tookLine
 * decides whether the next page may stand without a line.
 */
#include "ReaderMoxSDK/pxreader/PXPaginator.h"

namespace moxsdk {

// The lines of one page while it is filled, in groups: a new group starts
// with the first line and with every line moved below a slot.
class PXPaginator::Filling {
public:
    Filling(const QSizeF& size, const PXReaderPlaceholderList& reserved)
        : m_size(size)
        , m_slots(reserved)
    {
    }

    // Places the line below the last one; a forced line ignores the limit.
    bool place(const PXLinePtr& line, bool force)
    {
        const PXLine* previous = m_groups.isEmpty() ? nullptr : m_groups.last().last().get();
        const qreal top = previous ? previous->frame.bottom() : 0;
        // A line with no end type gets no spacing, skips the limit and slot checks, and joins the
        // current group.
        if (line->endType == PXLineEndType::none) {
            line->frame = QRectF(0, top, m_size.width(), line->height);
            add(line, false);
            return true;
        }
        // The spacing is chosen by how the previous line ended but read from the new line's style;
        // the first line of a page gets none.
        qreal spacing = 0;
        if (previous && previous->endType == PXLineEndType::line)
            spacing = line->style->lineSpacing;
        else if (previous && previous->endType == PXLineEndType::paragraph)
            spacing = line->style->paragraphSpacing;
        // Example: a page 600 high gives a limit of 597, so a 20-high line at y 580 fails, because
        // its bottom would be 600.
        const qreal limit = m_size.height() - bottomMargin;
        const qreal height = line->height;
        qreal y = top + spacing;
        if (!force && (y > limit || y + height > limit))
            return false;
        bool moved = false;
        // A line whose top or bottom falls strictly inside a slot moves to just below it; slots
        // are checked once each, in list order.
        for (const PXReaderPlaceholderPtr& slot : m_slots) {
            const qreal slotEnd = slot->y + slot->height;
            if ((slot->y < y && y < slotEnd) || (slot->y < y + height && y + height < slotEnd)) {
                y = slotEnd;
                moved = true;
            }
        }
        // The move can push the line past the limit, so the limit is checked again.
        if (!force && (y > limit || y + height > limit))
            return false;
        line->frame = QRectF(0, y, m_size.width(), height);
        add(line, moved);
        return true;
    }

    bool isEmpty() const { return m_groups.isEmpty(); }

    // Moves lines down so that the last one ends at the bottom margin.
    void stretch()
    {
        const qreal gap = m_size.height() - bottomMargin - m_groups.last().last()->frame.bottom();
        if (!m_slots.isEmpty()) {
            qreal slotsBottom = 0;
            for (const PXReaderPlaceholderPtr& slot : m_slots)
                slotsBottom = std::max(slotsBottom, slot->y + slot->height);
            // With slots, only the last group moves, and only when it starts below every slot, so
            // moving it down cannot put it into a slot.
            if (m_groups.last().first()->frame.top() >= slotsBottom) {
                for (const PXLinePtr& line : m_groups.last())
                    line->frame.translate(0, gap);
            }
            return;
        }
        // Without slots no line starts a second group, so the first group holds every line.
        const QList<PXLinePtr>& lines = m_groups.first();
        if (lines.size() < 2)
            return;
        // Example: a gap of 6 over 4 lines gives a step of 2, so the lines move by 0, 2, 4 and 6
        // and the last one ends at the margin.
        const qreal step = gap / qreal(lines.size() - 1);
        for (qsizetype m = 0; m < lines.size(); ++m)
            lines[m]->frame.translate(0, qreal(m) * step);
    }

    QList<PXLinePtr> lines() const
    {
        QList<PXLinePtr> joined;
        for (const auto& group : m_groups)
            joined += group;
        return joined;
    }

private:
    void add(const PXLinePtr& line, bool startsGroup)
    {
        if (startsGroup || m_groups.isEmpty())
            m_groups.append(QList<PXLinePtr>());
        m_groups.last().append(line);
    }

    QSizeF m_size;
    // Held by reference, so the list passed in must outlive this Filling.
    const PXReaderPlaceholderList& m_slots;
    QList<QList<PXLinePtr>> m_groups;
};

PXPaginator::PXPaginator(const PXReaderConfig& config, std::weak_ptr<PXReaderConfig> pageConfig,
    const QList<PXLinePtr>& fullLines, const QMap<int, PXReaderPlaceholderList>& placeholdersCache)
    : m_config(config)
    , m_pageConfig(std::move(pageConfig))
    , m_fullLines(fullLines)
    , m_placeholdersCache(placeholdersCache)
{
    // Lines are recognised by address, so only the chapter's own line objects count as chapter
    // lines.
    m_fullLineIndex.reserve(fullLines.size());
    for (qsizetype i = 0; i < fullLines.size(); ++i)
        m_fullLineIndex.insert(fullLines[i].get(), i);
}

QList<PXPaginator::Page> PXPaginator::paginate(const QList<PXLinePtr>& lines, int index,
    const std::optional<PXReaderPlaceholderList>& firstReserved, bool previousPageTookLine) const
{
    QList<Page> pages;
    qsizetype from = 0;
    std::optional<PXReaderPlaceholderList> reserved = firstReserved;
    while (from < lines.size()) {
        // An empty firstReserved still counts as given, so the cache is not consulted for that
        // first page.
        if (!reserved && m_placeholdersCache.contains(index))
            reserved = m_placeholdersCache.value(index);
        auto [page, taken] = fillPage(lines, from, index, reserved, previousPageTookLine);
        from += taken;
        previousPageTookLine = page.tookLine;
        pages.append(std::move(page));
        // Slots apply to one page only.
        reserved.reset();
        ++index;
    }
    return pages;
}

bool PXPaginator::isChapterLine(const PXLine& line) const
{
    return m_fullLineIndex.contains(&line);
}

PXLinePtr PXPaginator::topIndentSpacer(const PXLine& first) const
{
    // No spacer is made for a line with no end type, a line that is missing from the chapter or
    // first in it, or a line that follows one with no end type.
    if (first.endType == PXLineEndType::none)
        return nullptr;
    const qsizetype position = m_fullLineIndex.value(&first, -1);
    if (position <= 0)
        return nullptr;
    const PXLine& previous = *m_fullLines[position - 1];
    if (previous.endType == PXLineEndType::none)
        return nullptr;
    // Any end type other than line takes paragraph spacing.
    const qreal height = previous.endType == PXLineEndType::line ? first.style->lineSpacing
                                                                  : first.style->paragraphSpacing;
    auto spacer = std::make_shared<PXLine>(height, PXLineType::space);
    // The spacer has zero length at the previous line's end, so a page that begins with it has a
    // range that starts there.
    spacer->textRange = { previous.textRange.end(), 0 };
    return spacer;
}

std::pair<PXPaginator::Page, qsizetype> PXPaginator::fillPage(const QList<PXLinePtr>& lines, qsizetype from,
    int index, const std::optional<PXReaderPlaceholderList>& reserved, bool previousPageTookLine) const
{
    Page page;
    page.segment = std::make_shared<PXReaderSegment>(index, nullptr, reserved);
    PXReaderSegment& segment = *page.segment;
    segment.config = m_pageConfig;
    segment.size = m_config.textSize;

    // Static, so the reference that Filling keeps stays valid for the whole call.
    static const PXReaderPlaceholderList noSlots;
    Filling filling(segment.size, reserved ? *reserved : noSlots);
    if (m_config.adjustsTopIndent) {
        // lines[from] requires from to be below lines.size(), which paginate's loop ensures.
        if (PXLinePtr spacer = topIndentSpacer(*lines[from]))
            filling.place(spacer, false);
    }
    qsizetype taken = 0;
    while (from + taken < lines.size() && filling.place(lines[from + taken], false)) {
        page.tookLine = page.tookLine || isChapterLine(*lines[from + taken]);
        ++taken;
    }
    // A line taller than the page, a page of 3 points or less or slots on
    // every page must not stall pagination: the page takes the next line of
    // the chapter anyway, unless it may stand with its slots alone.
    const bool hasSlots = reserved && !reserved->isEmpty();
    while (!page.tookLine && from + taken < lines.size() && (!hasSlots || !previousPageTookLine)) {
        filling.place(lines[from + taken], true);
        page.tookLine = isChapterLine(*lines[from + taken]);
        ++taken;
    }
    // The page is empty only when it has no spacer, its first line did not fit and its slots
    // follow a page that took a line; its segment then keeps no lines and no range.
    if (filling.isEmpty())
        return { page, taken };

    // The last page of the list is never stretched and keeps its natural spacing.
    if (m_config.adjustsLineHeightToFitView && from + taken < lines.size())
        filling.stretch();
    segment.lines = filling.lines();
    const TextRange first = segment.lines.first()->textRange;
    const TextRange last = segment.lines.last()->textRange;
    segment.range = { first.location, last.end() - first.location };
    return { page, taken };
}

} // namespace moxsdk
