/*
 * Stores what a screen shows in the navigation bar and emits a signal only when a setter is given
 * a different value. Title, title view, buttons, bar hidden, bar tint and back-button changes emit
 * changed. Alpha, content-under-bar, title colour and tint colour emit appearanceChanged.
 */
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"

#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"

#include <algorithm>

namespace moxsdk {

NavigationItem::NavigationItem(QObject* parent)
    : QObject(parent)
{
}

NavigationItem::~NavigationItem()
{
    // If the title view was already destroyed elsewhere, the QPointer is null and deleting null
    // does nothing.
    delete m_titleView.data();
}

void NavigationItem::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void NavigationItem::setTitleView(QWidget* view)
{
    // The equality check keeps a view passed in again from being deleted. Passing null deletes the
    // old view and clears the slot.
    if (m_titleView == view)
        return;
    delete m_titleView.data();
    m_titleView = view;
    emit changed();
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem* item)
{
    replaceItem(m_left, item);
}

void NavigationItem::setRightBarButtonItem(BarButtonItem* item)
{
    replaceItem(m_right, item);
}

void NavigationItem::replaceItem(QPointer<BarButtonItem>& slot, BarButtonItem* item)
{
    if (slot == item)
        return;
    // The old item is deleted along with its signal connection. The new one is reparented here and
    // its own changed is forwarded.
    delete slot.data();
    slot = item;
    if (item) {
        item->setParent(this);
        connect(item, &BarButtonItem::changed, this, &NavigationItem::changed);
    }
    emit changed();
}

void NavigationItem::setBarHidden(bool hidden)
{
    if (m_barHidden == hidden)
        return;
    m_barHidden = hidden;
    emit changed();
}

void NavigationItem::setBarTintColor(const QColor& color)
{
    if (m_barTintColor == color)
        return;
    m_barTintColor = color;
    emit changed();
}

void NavigationItem::setBarAlpha(qreal alpha)
{
    alpha = std::clamp<qreal>(alpha, 0, 1);
    // Both sides are shifted by 1 because qFuzzyCompare fails when a value is zero. For example,
    // 1.5 clamps to 1 and emits nothing at the default 1.
    if (qFuzzyCompare(m_barAlpha + 1, alpha + 1))
        return;
    m_barAlpha = alpha;
    emit appearanceChanged();
}

void NavigationItem::setContentUnderBar(bool under)
{
    if (m_contentUnderBar == under)
        return;
    m_contentUnderBar = under;
    emit appearanceChanged();
}

void NavigationItem::setTitleColor(const QColor& color)
{
    if (m_titleColor == color)
        return;
    m_titleColor = color;
    emit appearanceChanged();
}

void NavigationItem::setTintColor(const QColor& color)
{
    if (m_tintColor == color)
        return;
    m_tintColor = color;
    emit appearanceChanged();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    if (m_hidesBackButton == hides)
        return;
    m_hidesBackButton = hides;
    emit changed();
}

} // namespace moxsdk
