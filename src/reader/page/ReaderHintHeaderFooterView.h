#pragma once

#include "ReaderMoxSDK/core/screens/BaseView.h"
#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

#include <QColor>
#include <QString>

#include <optional>

class QLabel;

namespace moxsdk {

class Battery;
class BatteryView;

// The page header and footer: a see-through overlay of a page's size with
// the title in the header band, and the page label, the clock and the
// battery in the footer band. Taps pass through to the page. The clock and
// battery refresh every half second for as long as the view exists.
class ReaderHintHeaderFooterView : public BaseView {
    Q_OBJECT
public:
    static constexpr qint64 kRefreshIntervalMs = 500;

    // Make with BaseView::make so that setup() runs.
    explicit ReaderHintHeaderFooterView(Battery& battery, QWidget* parent = nullptr);
    explicit ReaderHintHeaderFooterView(QWidget* parent = nullptr);

    void setup() override;

    // Texts and glyph in the tint colour; no title or no offset clears that label.
    void render(const QColor& tintColor, const std::optional<QString>& title, const std::optional<QString>& offset);

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* offsetLabel() const { return m_offsetLabel; }
    BatteryView* ivBattery() const { return m_ivBattery; }
    QLabel* timeLabel() const { return m_timeLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderTimeAndBattery();
    void layoutBands();

    Battery& m_battery;
    QLabel* m_titleLabel;
    QLabel* m_offsetLabel;
    BatteryView* m_ivBattery;
    QLabel* m_timeLabel;
    // Where the header band's centre lies: fixed when the view is set up.
    qreal m_titleCenterY = 0;
    ClockTimer m_refresh;
};

} // namespace moxsdk
