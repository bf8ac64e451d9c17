#pragma once

#include <QLabel>

namespace moxsdk {

// One message of the toast component: white text on a dark rounded box.
class ToastView : public QLabel {
    Q_OBJECT
public:
    ToastView(const QString& message, int durationMs, QWidget* parent);

    int duration() const { return m_duration; }
    // As wide as its longest line, wrapping only past maxWidth.
    void fitWithin(int maxWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_duration;
};

} // namespace moxsdk
