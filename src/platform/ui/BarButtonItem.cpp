/*
 * Implements the navigation bar's button item: three constructors each fill one of title, image or
 * custom view, the destructor disposes of the custom view, and changing the title notifies
 * listeners through changed().
 */
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"

namespace moxsdk {

BarButtonItem::BarButtonItem(const QString& title, QObject* parent)
    : QObject(parent)
    , m_title(title)
{
}

BarButtonItem::BarButtonItem(const QIcon& image, QObject* parent)
    : QObject(parent)
    , m_image(image)
{
}

BarButtonItem::BarButtonItem(QWidget* customView, QObject* parent)
    : QObject(parent)
    , m_customView(customView)
{
}

BarButtonItem::~BarButtonItem()
{
    // The QPointer is null once the custom view has been destroyed elsewhere, and deleting null
    // does nothing.
    delete m_customView.data();
}

void BarButtonItem::setTitle(const QString& title)
{
    // Setting the same title again emits nothing.
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

} // namespace moxsdk
