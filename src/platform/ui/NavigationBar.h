#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

class BarButtonItem;
class NavigationItem;

// The bar at the top of a navigation controller: the status-bar strip, then
// the left button (or the back button), the centred title and the right button.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    // Shows the item of the top screen and its look (bar alpha, title colour,
    // tint); the back button appears when the item has no left button, does
    // not hide it, and there is a screen to go back to.
    void setItem(NavigationItem* item, const QString& screenTitle, bool canGoBack);
    NavigationItem* item() const;

    QString titleText() const;
    Button* backButton() const { return m_backButton; }
    QWidget* leftView() const { return m_leftView; }
    QWidget* rightView() const { return m_rightView; }

    QSize sizeHint() const override;

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void applyAppearance();
    QWidget* viewFor(BarButtonItem* item);
    void release(QPointer<QWidget>& slot);
    void layoutContent();

    QPointer<NavigationItem> m_item;
    QString m_screenTitle;
    bool m_canGoBack = false;
    QLabel* m_titleLabel = nullptr;
    Button* m_backButton = nullptr;
    QPointer<QWidget> m_leftView;
    QPointer<QWidget> m_rightView;
    QPointer<QWidget> m_titleView;
    QMetaObject::Connection m_itemConnection;
    QMetaObject::Connection m_appearanceConnection;
};

} // namespace moxsdk
