#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

namespace moxsdk {

// A view filled with a linear gradient. Points are in unit coordinates of
// the view ((0, 0) top left, (1, 1) bottom right); locations spread the
// colours evenly when not given.
class GradientView : public QWidget {
    Q_OBJECT
public:
    explicit GradientView(QWidget* parent = nullptr);

    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor>& colors);
    void setLocations(const QList<qreal>& locations);
    void setStartPoint(const QPointF& point);
    void setEndPoint(const QPointF& point);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QColor> m_colors;
    QList<qreal> m_locations;
    QPointF m_start { 0.5, 0 };
    QPointF m_end { 0.5, 1 };
};

} // namespace moxsdk
