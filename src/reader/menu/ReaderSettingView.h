#pragma once

#include "ReaderMoxSDK/reader/settings/ReaderSkinType.h"
#include "ReaderMoxSDK/reader/views/ReaderBaseView.h"

#include "ReaderMoxSDK/pxreader/TransitionStyle.h"

#include <functional>

class QLabel;

namespace moxsdk {

class Button;
class Slider;

// The reading settings panel of the menu: brightness with its
// follow-the-system switch, font size, the two fonts, the colour themes,
// the page-turn styles and eye protection. Every change goes into the
// reader's settings, then the reader redraws or paginates again.
class ReaderSettingView : public ReaderBaseView {
    Q_OBJECT
public:
    explicit ReaderSettingView(QWidget* parent = nullptr);

    QList<Button*> skinTypeButtonArray() const { return m_skinTypeButtonArray; }
    QList<Button*> buttonFlipModeArray() const { return m_buttonFlipModeArray; }
    QList<Button*> buttonFontSizeArray() const { return m_buttonFontSizeArray; }
    QList<Button*> buttonFontArray() const { return m_buttonFontArray; }
    Button* btnFollowSystem() const { return m_btnFollowSystem; }
    Button* btnProtectEye() const { return m_btnProtectEye; }
    Slider* slider() const { return m_slider; }
    QLabel* lbFontSize() const { return m_lbFontSize; }
    int fontSize() const { return m_fontSize; }
    static const QList<TransitionStyle>& flipIdxArray();

    // The overlay's brightness layer: a value, or -1 to follow the system.
    std::function<void(qreal)> executeChangeScreenBright;

    void skinTypeSelected(Button* sender);
    void btnChangeFlipMode(Button* sender);
    void sliderValueDidChanged(Slider* slider);
    void followSystemAction(Button* sender);
    void minusFontAction();
    void plusFontAction();
    void changeBgColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void changeFontSize(int step);
    void updateSwatchBorders(ReaderSkinType current);

    Slider* m_slider;
    Button* m_btnFollowSystem;
    QList<QLabel*> m_labels;
    QList<QLabel*> m_ivArray;
    QList<Button*> m_buttonFontSizeArray;
    QWidget* m_containerFontView;
    QLabel* m_lbFontSize;
    QList<Button*> m_buttonFontArray;
    QList<Button*> m_skinTypeButtonArray;
    QList<Button*> m_buttonFlipModeArray;
    Button* m_btnProtectEye;
    int m_fontSize = 18;
};

} // namespace moxsdk
