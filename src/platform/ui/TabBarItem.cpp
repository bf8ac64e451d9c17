/*
 * Holds the look of one tab and emits changed after a setter alters it, so TabBar restyles the
 * matching button. Title and colour setters skip equal values. The image setters emit on every
 * call.
 */
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"

namespace moxsdk {

TabBarItem::TabBarItem(QObject* parent)
    : QObject(parent)
{
}

void TabBarItem::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void TabBarItem::setImage(const QPixmap& image)
{
    m_image = image;
    emit changed();
}

void TabBarItem::setSelectedImage(const QPixmap& image)
{
    m_selectedImage = image;
    emit changed();
}

void TabBarItem::setTitleColor(const QColor& color)
{
    if (m_titleColor == color)
        return;
    m_titleColor = color;
    emit changed();
}

void TabBarItem::setSelectedTitleColor(const QColor& color)
{
    if (m_selectedTitleColor == color)
        return;
    m_selectedTitleColor = color;
    emit changed();
}

} // namespace moxsdk
