#pragma once

#include <QColor>
#include <QWidget>

namespace moxsdk {

// The base of the kit's own views: rounded corners and a border, and one
// set-up hook that runs once the view exists. Make them with make<T>() so
// that the hook runs.
class BaseView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
public:
    explicit BaseView(QWidget* parent = nullptr);

    template <typename T, typename... Args>
    static T* make(Args&&... args)
    {
        T* view = new T(std::forward<Args>(args)...);
        view->setup();
        return view;
    }

    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);

    // Builds the view's content once; the base does nothing.
    virtual void setup();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_cornerRadius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::transparent;
};

} // namespace moxsdk
