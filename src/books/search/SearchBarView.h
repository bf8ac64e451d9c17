#pragma once

#include <QWidget>

namespace moxsdk {

class ImageView;
class TextField;

// The search page's title view: a rounded grey box with the search icon
// and the search field.
class SearchBarView : public QWidget {
    Q_OBJECT
public:
    // The box holds `textField`, which it takes as a child.
    explicit SearchBarView(TextField* textField, QWidget* parent = nullptr);

    TextField* textField() const { return m_textField; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_icon;
    TextField* m_textField;
};

} // namespace moxsdk
