#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"

namespace moxsdk {

// What a screen shows in the navigation bar while it is on top: title or
// title view, left and right buttons, and the bar's per-screen look. Owns its
// items and title view; replacing one deletes the former.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    // Empty means the screen's own title.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);
    BarButtonItem* leftBarButtonItem() const { return m_left; }
    void setLeftBarButtonItem(BarButtonItem* item);
    BarButtonItem* rightBarButtonItem() const { return m_right; }
    void setRightBarButtonItem(BarButtonItem* item);

    bool isBarHidden() const { return m_barHidden; }
    void setBarHidden(bool hidden);
    QColor barTintColor() const { return m_barTintColor; }
    void setBarTintColor(const QColor& color);

    // The bar's background (fill and hairline) alpha; title and buttons keep
    // their own colours.
    qreal barAlpha() const { return m_barAlpha; }
    void setBarAlpha(qreal alpha);
    // The screen's view starts at the top of the bar instead of below it, so
    // its content shows through a bar whose alpha is below 1.
    bool isContentUnderBar() const { return m_contentUnderBar; }
    void setContentUnderBar(bool under);
    // Colour of the title text, alpha included.
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor& color);
    // Colour of the back button and of the buttons the bar draws for items;
    // an invalid colour leaves the bar's default.
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor& color);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

signals:
    // Items, title or title view changed: the bar rebuilds its content.
    void changed();
    // Only the bar's look changed: the bar restyles and repaints.
    void appearanceChanged();

private:
    void replaceItem(QPointer<BarButtonItem>& slot, BarButtonItem* item);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QPointer<BarButtonItem> m_left;
    QPointer<BarButtonItem> m_right;
    bool m_barHidden = false;
    QColor m_barTintColor = Qt::white;
    qreal m_barAlpha = 1;
    bool m_contentUnderBar = false;
    QColor m_titleColor = Qt::black;
    QColor m_tintColor;
    bool m_hidesBackButton = false;
};

} // namespace moxsdk
