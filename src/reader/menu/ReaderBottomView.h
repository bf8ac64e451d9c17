#pragma once

#include "ReaderMoxSDK/reader/views/ReaderBaseView.h"

#include <functional>

namespace moxsdk {

class Button;
class Slider;

// The menu's bottom bar: previous and next chapter (tags 101 and 102) around
// the chapter progress slider, then the catalogue, the night switch and the
// settings button, by their position in buttonArray.
class ReaderBottomView : public ReaderBaseView {
    Q_OBJECT
public:
    explicit ReaderBottomView(QWidget* parent = nullptr);

    QList<Button*> buttonSwithChapter() const { return m_buttonSwithChapter; }
    QList<Button*> buttonArray() const { return m_buttonArray; }
    Button* btnSwitchNightMode() const { return m_buttonArray.at(1); }
    Slider* slider() const { return m_slider; }

    std::function<void()> executeShowReaderSetView;
    std::function<void(qreal)> executeChangeReadProgress;

    void btnDidClicked(Button* sender);
    void switchChapterAction(Button* sender);
    void valueDidChanged(Slider* slider);
    void changeBgColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Button*> m_buttonSwithChapter;
    QList<Button*> m_buttonArray;
    Slider* m_slider;
    QWidget* m_separatorView;
};

} // namespace moxsdk
