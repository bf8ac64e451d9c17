#pragma once

#include "ReaderMoxSDK/pxreader/PXLineType.h"
#include "ReaderMoxSDK/pxreader/QHParagraphStyle.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace moxsdk {

// How pages are laid out and look. The reader owns one and changes it in
// place on the main thread; the engine reads it only through snapshots.
class PXReaderConfig {
public:
    // Defaults; the text area is the kit's screen size. Main thread only.
    PXReaderConfig();

    QSizeF textSize;
    QHParagraphStyle firstTitle;
    QHParagraphStyle secondTitle;
    QHParagraphStyle mainBody;
    qreal spaceBeforeFirstTitle = 50;
    qreal spaceBetweenFirstTitleAndSecondTitle = 15;
    qreal spaceBetweenSecondTitleAndMainBody = 30;
    // A page that begins with a text line following another text line gets
    // a spacer at its top.
    bool adjustsTopIndent = false;
    // Every page but the last of a layout run is stretched so that its last
    // line ends 3 points above the page bottom.
    bool adjustsLineHeightToFitView = true;
    QColor paragraphSelectedColor = Qt::transparent;
    // What body paragraphs are expected to begin with.
    QString paragraphPrefix = QStringLiteral("\t");

    // A deep copy that later changes of this configuration do not reach,
    // for work off the main thread.
    std::shared_ptr<const PXReaderConfig> snapshot() const;

    // The style a line of this kind is set in: the titles their own, every
    // other line the body's.
    const QHParagraphStyle& styleFor(PXLineType lineType) const;
};

} // namespace moxsdk
