/*
 * Follows one left-button gesture on a widget that takes presses itself and, once the drag
 * direction is known, may give the rest of it to the nearest enclosing ScrollView. press records
 * the global start point. move settles the axis once the pointer passes the drag distance, then
 * forwards every later move. release ends the forwarded drag on that list. A non-null m_list marks
 * the hand-off, and press and release both clear it.
 */
#include "ReaderMoxSDK/platform/ui/list/DragHandOff.h"

#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

namespace moxsdk {

DragHandOff::DragHandOff(QWidget* owner, Qt::Orientations ownAxes)
    : m_owner(owner)
    , m_ownAxes(ownAxes)
{
}

void DragHandOff::press(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_decided = false;
    m_list = nullptr;
    m_pressPos = event->globalPosition();
}

bool DragHandOff::move(const QMouseEvent* event)
{
    if (m_list) {
        m_list->dragTo(event->globalPosition());
        return true;
    }
    if (!m_pressed || m_decided)
        return false;
    const QPointF delta = event->globalPosition() - m_pressPos;
    if (delta.manhattanLength() < QApplication::startDragDistance())
        return false;
    // The axis is decided once per press, so a gesture that starts along the owner's own axis
    // stays with the owner to the end.
    m_decided = true;
    // Ties count as horizontal: a delta of (5, 5) picks Horizontal.
    const Qt::Orientation axis = std::abs(delta.y()) > std::abs(delta.x()) ? Qt::Vertical : Qt::Horizontal;
    if (m_ownAxes.testFlag(axis))
        return false;
    for (QWidget* w = m_owner->parentWidget(); w; w = w->parentWidget()) {
        if (auto* list = qobject_cast<ScrollView*>(w)) {
            m_list = list;
            // The list decides by the drag's axis whether it moves itself or
            // passes the drag on to a list around it.
            list->pressAt(m_pressPos);
            list->dragTo(event->globalPosition());
            return true;
        }
    }
    return false;
}

bool DragHandOff::release(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    m_pressed = false;
    ScrollView* list = m_list;
    m_list = nullptr;
    if (!list)
        return false;
    list->release();
    return true;
}

} // namespace moxsdk
