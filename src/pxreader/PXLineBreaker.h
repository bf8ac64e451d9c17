#pragma once

#include "ReaderMoxSDK/pxreader/PXLine.h"
#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"
#include "ReaderMoxSDK/pxreader/PXReaderData.h"

namespace moxsdk {

class TextLayoutBackend;

// First layout stage: the whole chapter broken into lines once, in one
// column as wide as a page and of unbounded height, with a spacer in front
// of every part that has lines.
class PXLineBreaker {
public:
    static QList<PXLinePtr> createLines(const PXReaderData& data, const PXReaderConfig& config,
        const TextLayoutBackend& backend);
};

} // namespace moxsdk
