#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "BarButtonItem.h"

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

signals:
    void changed();

private:
    void replaceItem(QPointer<BarButtonItem>& slot, BarButtonItem* item);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QPointer<BarButtonItem> m_left;
    QPointer<BarButtonItem> m_right;
    bool m_barHidden = false;
    QColor m_barTintColor = Qt::white;
};
