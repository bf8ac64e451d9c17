/*
 * Inserts the host's full-page advertisement pages into a chapter's laid-out text pages.
 * adPositions picks the text pages an advertisement follows from the interval.
 * matchChapterContentAd asks the host's placeholder delegate for a view factory at each of those
 * pages, and appends a page built by adPage wherever a factory comes back. That page builds the
 * host's view only when a page view shows it. isAdPage recognises such pages by their shape, and
 * pageShown records a tracking event for them.
 */
#include "ReaderMoxSDK/reader/ads/ReaderContentAds.h"

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/pxreader/PXReaderView.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"
#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/host/KitHost.h"

#include <QPointer>

namespace moxsdk {

namespace ReaderContentAds {

namespace {

bool isDark(const BookReaderViewController* reader)
{
    // With no reader, the page counts as not dark.
    return reader && reader->config()->skinType() == ReaderSkinType::night;
}

PXReaderSegmentPtr adPage(BookReaderViewController* reader, PlaceholderViewFactory factory, SharedParameter parameter)
{
    // The content size is read once, here, and every view this slot builds takes its width from
    // it.
    const QSizeF contentSize = QHReadConfig::contentSize();
    // Held weakly so that a slot outliving its reader yields no view instead of touching a
    // destroyed controller.
    QPointer<BookReaderViewController> weakReader(reader);
    auto slotView = [weakReader, factory, parameter, contentSize](PXReaderPlaceholder& slot) -> QWidget* {
        if (!weakReader)
            return nullptr;
        // Built when a page view shows the page: the theme of that moment.
        parameter->insert(QStringLiteral("isDark"), isDark(weakReader));
        // This is none when the slot has no reader view yet, and otherwise whether that view is
        // the background one.
        const std::optional<bool> isBackSide = slot.readerView ? std::optional<bool>(slot.readerView->isBackground()) : std::nullopt;
        QWidget* view = factory(isBackSide);
        // Each view fills the slot's vertical band at full content width.
        if (view)
            view->setGeometry(QRectF(0, slot.y, contentSize.width(), slot.height).toRect());
        return view;
    };
    // The page is one placeholder spanning the whole content height from y 0.
    return std::make_shared<PXReaderSegment>(0, reader->config()->readConfig(),
        PXReaderPlaceholderList { std::make_shared<PXReaderPlaceholder>(0, contentSize.height(), slotView) });
}

} // namespace

QList<int> adPositions(int pageCount, qint64 interval)
{
    QList<int> positions;
    // Unsigned, so that the most negative interval has an absolute value too.
    const quint64 step = interval < 0 ? 0 - quint64(interval) : quint64(interval);
    // With an interval of 0 there are no positions.
    if (step == 0)
        return positions;
    // Starting at 1 keeps the first page free. For example, 7 pages with interval 3 give 2 and 5,
    // as multiples of 3, plus 6 as the last page. A single page gives none.
    for (int i = 1; i < pageCount; ++i) {
        if (quint64(i + 1) % step == 0 || i + 1 == pageCount)
            positions.append(i);
    }
    return positions;
}

PXReaderSegmentList matchChapterContentAd(
    const PXReaderSegmentList& segments, BookReaderViewController* reader, const ChapterList& chapter)
{
    const QList<int> positions = adPositions(int(segments.size()), ReadAdConfig::readIntervalNum());
    QHReadChapterPlaceholderDelegate* delegate = KitHost::shared().placeholderDelegate;
    // If there are no positions, no reader, no delegate, or the host declines, the pages come back
    // unchanged.
    if (positions.isEmpty() || !reader || !delegate || !delegate->showReaderContentAd(reader))
        return segments;
    const QList<ChapterList> catalogue = reader->flattenedCatalogue();
    // This stays 0 when the chapter is not found in the catalogue.
    int chapterIndex = 0;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        if (catalogue.at(i).chapterId == chapter.chapterId) {
            chapterIndex = int(i);
            break;
        }
    }
    PXReaderSegmentList result;
    for (int i = 0; i < segments.size(); ++i) {
        result.append(segments.at(i));
        if (!positions.contains(i))
            continue;
        // Each advertisement page gets its own map, shared by the delegate and the slot, which
        // rewrites "isDark" when the page is shown.
        auto parameter = std::make_shared<QVariantMap>(QVariantMap { { QStringLiteral("isDark"), isDark(reader) } });
        const std::optional<PlaceholderViewFactory> factory
            = delegate->placeholderView(reader, parameter, chapterIndex, int(segments.size()), segments.at(i)->spaceFrame());
        // Without a factory, no page is added at that position.
        if (factory)
            result.append(adPage(reader, *factory, parameter));
    }
    return result;
}

bool isAdPage(const PXReaderSegmentPtr& segment)
{
    return segment && segment->lines.isEmpty() && segment->placeholders && !segment->placeholders->isEmpty();
}

void pageShown(const PXReaderSegmentPtr& segment)
{
    if (isAdPage(segment))
        ReadAdConfig::track(QStringLiteral("章节中"));
}

} // namespace ReaderContentAds

} // namespace moxsdk
