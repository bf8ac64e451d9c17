#pragma once

#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace moxsdk {

class ScrollView;

// For a widget inside a list that takes presses itself (a button, a
// carousel): once the mouse moves past the drag distance along an axis the
// widget does not use, the rest of the gesture drags the enclosing list, as
// on a phone, where a finger that starts on a button still scrolls.
class DragHandOff {
public:
    // `ownAxes`: drags the widget handles itself (none for a button).
    explicit DragHandOff(QWidget* owner, Qt::Orientations ownAxes = {});

    void press(const QMouseEvent* event);
    // True while the gesture drags the list: the owner leaves the move alone.
    bool move(const QMouseEvent* event);
    // True when the gesture dragged the list: the release is no tap.
    bool release(const QMouseEvent* event);

    bool isHandedOff() const { return !m_list.isNull(); }

private:
    QWidget* m_owner;
    Qt::Orientations m_ownAxes;
    bool m_pressed = false;
    bool m_decided = false;
    QPointF m_pressPos; // global
    QPointer<ScrollView> m_list;
};

} // namespace moxsdk
