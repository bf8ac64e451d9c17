#pragma once

#include "ReaderMoxSDK/pxreader/PXLine.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace moxsdk {

// The part of one body paragraph that lies on one page.
class PXReaderParagraphInfo {
public:
    // Index among the chapter's body paragraphs; the same on every part.
    int paragraphIndex = -1;
    QList<PXLinePtr> lines;
    bool canSelected = false;
    // x 0, top of the first line, the text width, down to the last line's bottom.
    QRectF frame;
    // Carried for the host; the engine never sets it.
    TextRange range;
    // Replies to the paragraph, for the host's bubble after its last line;
    // the engine never sets it.
    int threadReplyCount = 0;
    // The whole paragraph, all its parts joined in page order.
    std::optional<QString> contextFullText;

    bool isSelected() const { return m_selected; }
    // Also marks every line of the part.
    void setSelected(bool selected);

    QString contentText() const;

private:
    bool m_selected = false;
};

using PXReaderParagraphInfoPtr = std::shared_ptr<PXReaderParagraphInfo>;

} // namespace moxsdk
