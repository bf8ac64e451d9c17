#pragma once

#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

#include <QWidget>

namespace moxsdk {

// The spinning activity indicator of the toast component, on a dark square.
class ActivityIndicatorView : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicatorView(QWidget* parent);

    bool isAnimating() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ClockTimer m_timer;
    int m_angle = 0;
};

} // namespace moxsdk
