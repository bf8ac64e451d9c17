#pragma once

#include "ReaderMoxSDK/pxreader/PXReaderParagraphInfo.h"

namespace moxsdk {

class QHReadContentView;

// Paragraph reports of a page view: a long press on a paragraph, a tap on
// the bubble after one.
class QHReadContentViewDelegate {
public:
    virtual ~QHReadContentViewDelegate() = default;
    virtual void paragraphSelected(const PXReaderParagraphInfoPtr& paragraph, QHReadContentView* contentView) = 0;
    virtual void paragraphCountTapHandler(const PXReaderParagraphInfoPtr& paragraph, QHReadContentView* contentView) = 0;
};

} // namespace moxsdk
