#pragma once

#include "ReaderMoxSDK/pxreader/PXLine.h"
#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"
#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

#include <QHash>
#include <QMap>

namespace moxsdk {

// Second layout stage: pours lines into pages of the configured height, with
// the styles' spacings, a 3-point bottom margin and reserved reserved.
//
// Pagination always ends: a page takes at least one line of its list. The
// one exception is a page whose reserved leave no room, which may hold the
// reserved alone, but never two such pages in a row.
class PXPaginator {
public:
    struct Page {
        PXReaderSegmentPtr segment;
        // Whether the page took a line of the chapter; top-indent spacers,
        // made anew for each page, do not count.
        bool tookLine = false;
    };

    PXPaginator(const PXReaderConfig& config, std::weak_ptr<PXReaderConfig> pageConfig,
        const QList<PXLinePtr>& fullLines, const QMap<int, PXReaderPlaceholderList>& placeholdersCache);

    // Pages from index `index` on; `firstReserved`, when given, are the slots
    // of the first page, later pages take cached slots.
    QList<Page> paginate(const QList<PXLinePtr>& lines, int index,
        const std::optional<PXReaderPlaceholderList>& firstReserved, bool previousPageTookLine) const;

    static constexpr qreal bottomMargin = 3;

private:
    class Filling;

    // Fills one page from lines[from]; returns it and how many lines it took.
    std::pair<Page, qsizetype> fillPage(const QList<PXLinePtr>& lines, qsizetype from, int index,
        const std::optional<PXReaderPlaceholderList>& reserved, bool previousPageTookLine) const;
    PXLinePtr topIndentSpacer(const PXLine& first) const;
    bool isChapterLine(const PXLine& line) const;

    const PXReaderConfig& m_config;
    std::weak_ptr<PXReaderConfig> m_pageConfig;
    const QList<PXLinePtr>& m_fullLines;
    QHash<const PXLine*, qsizetype> m_fullLineIndex;
    const QMap<int, PXReaderPlaceholderList>& m_placeholdersCache;
};

} // namespace moxsdk
