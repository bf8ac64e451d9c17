#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace moxsdk {

// A phone slider: a thin track, filled in the minimum-track colour up to the
// thumb and in the maximum-track colour beyond, and a round thumb or a thumb
// image. Only a drag that starts on the thumb moves it. Like a control's
// value-changed event, valueChanged reports the user's moves only (while
// dragging when continuous, else on release), never setValue().
class Slider : public QWidget {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    qreal value() const { return m_value; }
    // Clamped to the range; emits nothing.
    void setValue(qreal value);
    qreal minimumValue() const { return m_minimum; }
    qreal maximumValue() const { return m_maximum; }
    void setRange(qreal minimum, qreal maximum);
    bool isContinuous() const { return m_continuous; }
    void setContinuous(bool continuous) { m_continuous = continuous; }

    void setMinimumTrackTintColor(const QColor& color);
    QColor minimumTrackTintColor() const { return m_minimumTrackColor; }
    void setMaximumTrackTintColor(const QColor& color);
    QColor maximumTrackTintColor() const { return m_maximumTrackColor; }
    // A null image draws the default round thumb.
    void setThumbImage(const QPixmap& image);
    QPixmap thumbImage() const { return m_thumbImage; }

    // The thumb's frame in the slider's coordinates.
    QRectF thumbRect() const;
    bool isTracking() const { return m_tracking; }
    QSize sizeHint() const override;

signals:
    void valueChanged(qreal value);
    void sliderReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSizeF thumbSize() const;
    qreal valueAt(qreal x) const;
    void moveTo(qreal x);

    qreal m_value = 0;
    qreal m_minimum = 0;
    qreal m_maximum = 1;
    bool m_continuous = true;
    bool m_tracking = false;
    bool m_movedWhileTracking = false;
    qreal m_grabOffset = 0;
    QColor m_minimumTrackColor = QColor(0x00, 0x7a, 0xff);
    QColor m_maximumTrackColor = QColor(0xE5, 0xE5, 0xEA);
    QPixmap m_thumbImage;
};

} // namespace moxsdk
