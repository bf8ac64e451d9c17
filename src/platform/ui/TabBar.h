#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

class TabBarItem;

// The row of tab buttons at the bottom of a tab bar controller, above the
// bottom safe area. Reports taps; the controller decides the selection.
class TabBar : public QWidget {
    Q_OBJECT
public:
    explicit TabBar(QWidget* parent = nullptr);

    // The colour of selected titles for tab bars made from now on, when an
    // item sets none.
    static void setDefaultTintColor(const QColor& color);
    static QColor defaultTintColor();

    void setItems(const QList<TabBarItem*>& items, const QStringList& fallbackTitles);
    void setSelectedIndex(int index);
    int count() const { return static_cast<int>(m_buttons.size()); }
    Button* button(int index) const;

    QSize sizeHint() const override;

signals:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshButton(int index);

    QList<QPointer<TabBarItem>> m_items;
    QStringList m_fallbackTitles;
    QList<Button*> m_buttons;
    int m_selected = -1;
    QColor m_tint;
};

} // namespace moxsdk
