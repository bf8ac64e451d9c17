#pragma once

#include <QColor>
#include <QWidget>

namespace moxsdk {

class BookReaderViewController;

// The base of the reader's menu views: the chrome's colours, and a
// recolouring hook run whenever the colour theme changes.
class ReaderBaseView : public QWidget {
    Q_OBJECT
public:
    explicit ReaderBaseView(QWidget* parent = nullptr);

    QColor imageColor() const { return m_imageColor; }
    void setImageColor(const QColor& color) { m_imageColor = color; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color) { m_lineColor = color; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    QColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(const QColor& color) { m_selectedTextColor = color; }

    // The reading screen that owns the view; none when the view's screen is
    // another or the view is not in a screen.
    BookReaderViewController* pageVC() const;

    // For views that stand for an interface file's: from now on, every
    // ChangeSkinColorNotification runs changeBgColor(), for the view's whole life.
    void awakeFromNib();

    // Recolours the view from the current theme; the base does nothing.
    virtual void changeBgColor();

private:
    QColor m_imageColor;
    QColor m_lineColor { 215, 215, 215 };
    QColor m_borderColor { 226, 226, 226 };
    QColor m_textColor;
    QColor m_selectedTextColor { 241, 76, 54 };
};

} // namespace moxsdk
