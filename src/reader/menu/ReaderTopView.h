/*
 * Declares the reader menu's top bar as a ReaderBaseView with two buttons, kept both singly and in
 * a list. The owner sets the back callback, and the resize and paint overrides handle layout and
 * drawing.
 */
#pragma once

#include "ReaderMoxSDK/reader/views/ReaderBaseView.h"

#include <functional>

namespace moxsdk {

class Button;

// The menu's top bar: back (tag 101) and the book's detail page (tag 102).
class ReaderTopView : public ReaderBaseView {
    Q_OBJECT
public:
    explicit ReaderTopView(QWidget* parent = nullptr);

    QList<Button*> buttonArray() const { return m_buttonArray; }
    Button* btnDetail() const { return m_btnDetail; }

    // An empty std::function until the owner assigns one.
    std::function<void()> executeBackAction;

    void btnDidClicked(Button* sender);
    void changeBgColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Button* m_btnBack;
    Button* m_btnDetail;
    QList<Button*> m_buttonArray;
};

} // namespace moxsdk
