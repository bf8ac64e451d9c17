#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace moxsdk {

// Mouse events sent straight to the widget under the point, as the window
// would deliver them (ignored events travel up to the parents), without a
// shown window or a real cursor.
class SyntheticMouse {
public:
    explicit SyntheticMouse(QWidget* root)
        : m_root(root)
    {
    }

    void press(QPointF position) { send(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton); }
    void move(QPointF position) { send(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF position) { send(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton); }
    void click(QPointF position)
    {
        press(position);
        release(position);
    }

    // Press at `from`, `steps` even movements to `to`, release there;
    // `betweenSteps` runs after each movement (to advance a clock).
    void drag(QPointF from, QPointF to, int steps, const std::function<void()>& betweenSteps = {})
    {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (qreal(i) / steps));
            if (betweenSteps)
                betweenSteps();
        }
        release(to);
    }

private:
    void send(QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The press picks the receiver; moves and the release go to it, as
        // with the window's implicit grab, or to a widget that grabbed the
        // mouse. A receiver taken out of the window passes to the root.
        if (type == QEvent::MouseButtonPress || !m_grabber) {
            QWidget* child = m_root->childAt(position.toPoint());
            m_grabber = child ? child : m_root;
        }
        QWidget* receiver = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : m_grabber.data();
        if (!receiver || (receiver != m_root && !m_root->isAncestorOf(receiver)))
            receiver = m_root;
        const QPointF local = receiver->mapFrom(m_root, position);
        const QPointF global = m_root->mapToGlobal(position);
        QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(receiver, &event);
        if (type == QEvent::MouseButtonRelease)
            m_grabber = nullptr;
    }

    QWidget* m_root;
    QPointer<QWidget> m_grabber;
};

} // namespace moxsdk
