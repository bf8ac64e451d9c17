#pragma once

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace moxsdk {

class PopupMenu;

class PopupMenuDelegate {
public:
    virtual ~PopupMenuDelegate() = default;
    virtual void popupMenuDidSelect(PopupMenu* menu, int index) = 0;
};

// A menu of titled rows with icons, dropped below the view it is anchored
// to, over the whole window. A row reports its index and closes the menu; a
// tap outside the menu closes it.
class PopupMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kArrowHeight = 8;

    // Null when the anchor is not in a window. The window owns the menu.
    static PopupMenu* showRelyOnView(QWidget* anchor, const QStringList& titles, const QList<QIcon>& icons, int width,
        WeakInterface<PopupMenuDelegate> delegate);

    QStringList titles() const { return m_titles; }
    // The menu panel, in the menu's coordinates.
    QRect panelRect() const { return m_panel; }
    QRect rowRect(int index) const;
    void dismiss();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PopupMenu(QWidget* window, const QStringList& titles, const QList<QIcon>& icons);

    QStringList m_titles;
    QList<QIcon> m_icons;
    WeakInterface<PopupMenuDelegate> m_delegate;
    QRect m_panel;
    int m_arrowX = 0;
};

} // namespace moxsdk
