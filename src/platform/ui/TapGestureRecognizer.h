#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace moxsdk {

// Recognises a single tap on a view from its mouse events: a left press and
// a release inside the view without moving further than the tolerance in
// between. The view's children that take the press keep it for themselves.
class TapGestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { Possible, Tracking, Recognized, Failed };
    static constexpr int kMovementTolerance = 10;

    // Attaches to the view, which owns the recognizer.
    explicit TapGestureRecognizer(QWidget* view);

    QWidget* view() const { return m_view; }
    State state() const { return m_state; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    // The tap's position in the view.
    void recognized(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reset() { m_state = State::Possible; }

    QPointer<QWidget> m_view;
    State m_state = State::Possible;
    QPoint m_start;
    bool m_enabled = true;
};

} // namespace moxsdk
