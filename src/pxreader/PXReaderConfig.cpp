#include "PXReaderConfig.h"

#include "text/SystemFont.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QHParagraphStyle makeStyle(qreal lineSpacing, qreal paragraphSpacing, qreal fontSize)
{
    QHParagraphStyle style;
    style.style->lineSpacing = lineSpacing;
    style.style->paragraphSpacing = paragraphSpacing;
    style.font = systemFont(fontSize);
    return style;
}

QSizeF screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->geometry().size()) : QSizeF();
}

} // namespace

PXReaderConfig::PXReaderConfig()
    : textSize(screenSize())
    , firstTitle(makeStyle(10, 22, 22))
    , secondTitle(makeStyle(10, 20, 20))
    , mainBody(makeStyle(10, 20, 15))
{
}

std::shared_ptr<const PXReaderConfig> PXReaderConfig::snapshot() const
{
    auto copy = std::make_shared<PXReaderConfig>(*this);
    copy->firstTitle = firstTitle.detached();
    copy->secondTitle = secondTitle.detached();
    copy->mainBody = mainBody.detached();
    return copy;
}

const QHParagraphStyle& PXReaderConfig::styleFor(PXLineType lineType) const
{
    switch (lineType) {
    case PXLineType::firstTitle:
        return firstTitle;
    case PXLineType::secondTitle:
        return secondTitle;
    default:
        return mainBody;
    }
}
