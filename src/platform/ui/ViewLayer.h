#pragma once

#include "ReaderMoxSDK/platform/ui/Animation.h"

#include <QColor>
#include <QGraphicsEffect>
#include <QPointer>
#include <QWidget>

namespace moxsdk {

// What a view's layer adds to its drawing: an alpha for the view and its
// children, a corner radius that clips the view and its children, and a
// border drawn over them. The layer is the view's graphics effect (made on
// first use); it costs nothing while alpha is 1 and radius and border are 0.
// A view whose alpha is near 0 lets touches through to what lies beneath.
// Opaque views added to a view with a layer in effect are guarded when they
// are direct children; deeper ones on the layer's next change.
class ViewLayer final : public QGraphicsEffect {
    Q_OBJECT
public:
    // The view's layer, installed as its graphics effect on first use.
    static ViewLayer* of(QWidget* view);

    // 1 for a view without a layer.
    static qreal alpha(const QWidget* view);
    // Stops a running fade of the view.
    static void setAlpha(QWidget* view, qreal alpha);
    // Animates the view's alpha on the current clock; a new fade of the same
    // view takes over from the running one, which completes with false. With
    // animations switched off the alpha is set at once and the completion
    // runs with true. The view owns the animation.
    static Animation* fade(QWidget* view, qreal to, int durationMs, Animation::Completion completion = {});
    static void stopFade(QWidget* view);

    static void setCornerRadius(QWidget* view, qreal radius);
    static void setBorder(QWidget* view, qreal width, const QColor& color);

    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }
    void setBorder(qreal width, const QColor& color);

protected:
    void draw(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ViewLayer(QWidget* view);
    void changed();
    void guardOpaqueDescendants();

    QPointer<QWidget> m_view;
    QPointer<Animation> m_fade;
    qreal m_opacity = 1;
    qreal m_cornerRadius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::transparent;
    bool m_passesTouches = false;
};

} // namespace moxsdk
