#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

namespace moxsdk {

// Recognizes a drag on a view from its mouse events (the left button): it
// begins once the finger has moved `kMinimumDistance` from the press, then
// reports every movement and the release. Translation and velocity are in
// the view's coordinates; velocity is measured on the current clock.
class PanGestureRecognizer final : public QObject {
    Q_OBJECT

public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    using Action = std::function<void(PanGestureRecognizer& recognizer)>;
    using ShouldBegin = std::function<bool(PanGestureRecognizer& recognizer)>;

    static constexpr qreal kMinimumDistance = 10;

    // Watches `view`'s mouse events (also those its children pass on); owned
    // by the view. The action runs at every state change once recognized.
    PanGestureRecognizer(QWidget* view, Action action);
    ~PanGestureRecognizer() override;

    QWidget* view() const { return m_view; }
    State state() const { return m_state; }
    // Asked when the drag would begin; false makes the gesture fail.
    void setShouldBegin(ShouldBegin shouldBegin) { m_shouldBegin = std::move(shouldBegin); }

    bool isEnabled() const { return m_enabled; }
    // Disabling cancels a gesture in progress.
    void setEnabled(bool enabled);

    QPointF location() const { return m_location; }
    QPointF translation() const { return m_location - m_reference; }
    // Makes the current translation `translation`; later movements add to it.
    void setTranslation(QPointF translation) { m_reference = m_location - translation; }
    // Points per second over the last movements.
    QPointF velocity() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QPointF location);
    void move(QPointF location);
    void release(QPointF location);
    void transition(State state);
    void record(QPointF location);

    struct Sample {
        qint64 time;
        QPointF location;
    };

    QPointer<QWidget> m_view;
    Action m_action;
    ShouldBegin m_shouldBegin;
    State m_state = State::possible;
    bool m_tracking = false;
    bool m_enabled = true;
    QPointF m_start;
    QPointF m_reference;
    QPointF m_location;
    std::deque<Sample> m_samples;
};

} // namespace moxsdk
