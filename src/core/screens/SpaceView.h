#pragma once

#include "ReaderMoxSDK/core/screens/BaseView.h"

#include <functional>

class QLabel;
class QPushButton;

namespace moxsdk {

// The placeholder laid over a view: a picture, a message and, for a failed
// load, a retry button. At most one per view (see SpaceViews.h).
class SpaceView : public BaseView {
    Q_OBJECT
public:
    // Where the content sits; the offset moves it down (negative: up) from
    // the top edge, the vertical centre or the bottom edge.
    struct PositionType {
        enum class Edge { Top, Center, Bottom };
        Edge edge = Edge::Center;
        qreal offset = 0;

        static PositionType top(qreal offset) { return { Edge::Top, offset }; }
        static PositionType center(qreal offset) { return { Edge::Center, offset }; }
        static PositionType bottom(qreal offset) { return { Edge::Bottom, offset }; }
    };

    explicit SpaceView(QWidget* parent = nullptr);

    PositionType positionType() const { return m_positionType; }
    void setPositionType(PositionType positionType);
    std::function<void(QPushButton*)> buttonClickHandler;

    QLabel* iconImageView() const { return m_iconImageView; }
    QLabel* messgaeLabel() const { return m_messgaeLabel; }
    QPushButton* button() const { return m_button; }
    QWidget* stackView() const { return m_stackView; }

    void setup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clickButton();
    void layoutStack();

    PositionType m_positionType;
    QLabel* m_iconImageView = nullptr;
    QLabel* m_messgaeLabel = nullptr;
    QPushButton* m_button = nullptr;
    QWidget* m_stackView = nullptr;
};

} // namespace moxsdk
