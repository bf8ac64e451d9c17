#pragma once

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

namespace moxsdk {

// The battery glyph of the page footer: the glyph image, with a fill inside
// it that grows with the charge. Its size follows its image.
class BatteryView : public ImageView {
    Q_OBJECT
public:
    // The glyph's design size, and the share of its width the fill takes at
    // full charge.
    static constexpr QSizeF kBatterySize { 25, 10 };
    static constexpr qreal kBatteryLevelViewScale = 20.0 / 25.0;

    explicit BatteryView(const QRectF& frame = QRectF(), QWidget* parent = nullptr);

    // The charge as a fraction; drawn clamped to 0…1, so the platform's
    // "unknown" (negative) shows an empty fill.
    qreal level() const { return m_level; }
    void setLevel(qreal level);

    // The fill's colour; black until the owner recolours it.
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);

    // The glyph image; the view takes the image's size in points.
    void setGlyph(const QPixmap& glyph);

    // Where the fill stands for the current size and level.
    QRectF fillFrame() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_level = 0;
    QColor m_fillColor = Qt::black;
};

} // namespace moxsdk
