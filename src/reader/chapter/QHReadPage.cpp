/*
 * A chapter page that finds its own place by scanning its chapter's current page list, so index,
 * progress and neighbours always follow that list. The chapter is held weakly, and when it is gone
 * these answers fall back to 0 or to an empty neighbour. progressOf and indexForProgress convert
 * between a page index and a whole percent, and the two round in matching directions. setSegment
 * pushes new content to every page view registered with addSegmentContentView, which are held only
 * through QPointer guards.
 */
#include "ReaderMoxSDK/reader/chapter/QHReadPage.h"

#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"

#include <algorithm>
#include <cmath>

namespace moxsdk {

// The constructor is private, so this is the only way to build a page; it returns the shared owner
// that enable_shared_from_this relies on.
QHReadPagePtr QHReadPage::create(const std::shared_ptr<QHReadChapter>& chapter, PXReaderSegmentPtr segment)
{
    return QHReadPagePtr(new QHReadPage(chapter, std::move(segment)));
}

QHReadPage::QHReadPage(const std::shared_ptr<QHReadChapter>& chapter, PXReaderSegmentPtr segment)
    : m_chapter(chapter)
    , m_segment(std::move(segment))
{
}

void QHReadPage::setSegment(PXReaderSegmentPtr segment)
{
    m_segment = std::move(segment);
    reloadSegmentContentViews();
}

void QHReadPage::addSegmentContentView(QWidget* view, std::function<void()> reload)
{
    // A null view is ignored, and a view already registered is not added a second time, so it
    // never reloads twice for one change.
    if (!view)
        return;
    for (const ContentView& entry : std::as_const(m_segmentContentViews)) {
        if (entry.view == view)
            return;
    }
    m_segmentContentViews.append({ view, std::move(reload) });
}

QList<QWidget*> QHReadPage::segmentContentViews() const
{
    QList<QWidget*> views;
    for (const ContentView& entry : m_segmentContentViews) {
        if (entry.view)
            views.append(entry.view);
    }
    return views;
}

void QHReadPage::reloadSegmentContentViews()
{
    // Entries whose widget has been destroyed are pruned first, so the list does not grow with
    // dead views.
    m_segmentContentViews.removeIf([](const ContentView& entry) { return entry.view.isNull(); });
    // A reload may add or drop views; run over a copy.
    const QList<ContentView> views = m_segmentContentViews;
    for (const ContentView& entry : views) {
        if (entry.view && entry.reload)
            entry.reload();
    }
}

int QHReadPage::index() const
{
    const QHReadChapterPtr chapter = m_chapter.lock();
    if (!chapter)
        return 0;
    const QHReadPageList& pages = chapter->pageArray();
    // The match is by pointer identity, so a page object that was replaced in the list no longer
    // finds its old position.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).get() == this)
            return int(i);
    }
    return 0;
}

int QHReadPage::progress() const
{
    const QHReadChapterPtr chapter = m_chapter.lock();
    return progressOf(index(), chapter ? int(chapter->pageArray().size()) : 1);
}

int QHReadPage::progressOf(int index, int count)
{
    // Example: index 3 of 7 gives 300 / 7 = 42.86, and ceil makes it 43; index 0 always gives 0;
    // an index at or past count is capped at 100.
    const double n = count < 1 ? 1.0 : double(count);
    const double percent = std::max(0.0, double(index) * 100.0 / n);
    return int(std::min(100.0, std::ceil(percent)));
}

int QHReadPage::indexForProgress(int progress, int count)
{
    if (count < 1)
        return 0;
    // percent is 64-bit, so percent × count is computed in 64 bits and cannot overflow int for a
    // large count.
    const qint64 percent = std::clamp(progress, 0, 100);
    // progressOf rounds up, so the page is the whole part of percent × count / 100.
    const qint64 index = percent * count / 100;
    // Example: 43 percent of 7 pages gives 301 / 100 = 3, and progressOf(3, 7) is 43 again; 100
    // percent gives 7, which is capped to the last page, 6.
    return int(std::min<qint64>(index, count - 1));
}

QHReadPage::Neighbour QHReadPage::prevPage() const
{
    const QHReadChapterPtr chapter = m_chapter.lock();
    if (!chapter)
        return {};
    // A page at index 0 has no earlier page in its list, so the answer comes from the previous
    // chapter's last page instead.
    const int at = index() - 1;
    const QHReadPageList& pages = chapter->pageArray();
    if (at >= 0 && at < pages.size())
        return { pages.at(at), pages.at(at)->chapter() };
    if (const QHReadChapterPtr previous = chapter->prevChapter())
        return { previous->lastPage(), previous };
    return {};
}

QHReadPage::Neighbour QHReadPage::nextPage() const
{
    const QHReadChapterPtr chapter = m_chapter.lock();
    if (!chapter)
        return {};
    // Past the end of this chapter's list, the answer is the next chapter's first page, or an
    // empty Neighbour when there is no next chapter.
    const int at = index() + 1;
    const QHReadPageList& pages = chapter->pageArray();
    if (at >= 0 && at < pages.size())
        return { pages.at(at), pages.at(at)->chapter() };
    if (const QHReadChapterPtr next = chapter->nextChapter())
        return { next->firstPage(), next };
    return {};
}

} // namespace moxsdk
