/*
 * Holds the selection state and the joined text of one paragraph part.
 */
#include "ReaderMoxSDK/pxreader/PXReaderParagraphInfo.h"

namespace moxsdk {

void PXReaderParagraphInfo::setSelected(bool selected)
{
    // Each line keeps its own flag, and drawing reads that flag rather than the part's.
    m_selected = selected;
    for (const PXLinePtr& line : lines)
        line->isSelected = selected;
}

QString PXReaderParagraphInfo::contentText() const
{
    QString joined;
    for (const PXLinePtr& line : lines)
        joined += line->text.value_or(QString());
    return joined;
}

} // namespace moxsdk
