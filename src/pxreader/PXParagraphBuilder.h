#pragma once

#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

namespace moxsdk {

// Last layout stage: groups every page's body lines into paragraph parts,
// numbered across the chapter, each knowing its whole paragraph's text.
class PXParagraphBuilder {
public:
    static void build(const PXReaderSegmentList& pages, qreal textWidth);
};

} // namespace moxsdk
