#pragma once

#include <QWidget>

#include <functional>

namespace moxsdk {

// The root view of a container controller: lays its parts out again
// whenever it is resized.
class ContainerView : public QWidget {
public:
    explicit ContainerView(std::function<void()> relayout);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> m_relayout;
};

} // namespace moxsdk
