#pragma once

#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

#include "ReaderMoxSDK/core/models/ChapterList.h"

#include <QList>

namespace moxsdk {

class BookReaderViewController;

// Full-page advertisements of the host inside a chapter: after every
// interval-th text page and after the last, never after the first, when the
// host offers in-chapter advertisement views.
namespace ReaderContentAds {

// The 0-based text pages an advertisement page follows: every page from the
// second on whose 1-based number is a multiple of the interval, and the last.
// A negative interval counts as its absolute value; an interval of 0 has no
// multiples and gives no advertisement pages.
QList<int> adPositions(int pageCount, qint64 interval);

// The laid-out text pages with the advertisement pages inserted, for the
// interval of the stored "read" document.
PXReaderSegmentList matchChapterContentAd(
    const PXReaderSegmentList& segments, BookReaderViewController* reader, const ChapterList& chapter);

// An advertisement page: no text, one slot.
bool isAdPage(const PXReaderSegmentPtr& segment);

// A page became the one on screen: an advertisement page is reported shown.
void pageShown(const PXReaderSegmentPtr& segment);

} // namespace ReaderContentAds

} // namespace moxsdk
