#include "ReaderMoxSDK/pxreader/RGBitmapPool.h"

#include <algorithm>

namespace moxsdk {

RGBitmapPool::User::User()
{
    shared().addUser();
}

RGBitmapPool::User::~User()
{
    shared().removeUser();
}

RGBitmapPool& RGBitmapPool::shared()
{
    static RGBitmapPool pool;
    return pool;
}

void RGBitmapPool::addUser()
{
    const std::lock_guard lock(m_mutex);
    ++m_users;
}

void RGBitmapPool::removeUser()
{
    std::deque<QImage> released;
    {
        const std::lock_guard lock(m_mutex);
        if (--m_users == 0)
            released.swap(m_images);
    }
    // Freed here, outside the lock.
}

QImage RGBitmapPool::take(QSize pixels, QImage::Format format)
{
    {
        const std::lock_guard lock(m_mutex);
        const auto match = std::find_if(m_images.begin(), m_images.end(),
            [&](const QImage& image) { return image.size() == pixels && image.format() == format; });
        if (match != m_images.end()) {
            QImage image = std::move(*match);
            m_images.erase(match);
            return image;
        }
    }
    return QImage(pixels, format);
}

void RGBitmapPool::recycle(QImage image)
{
    // A bitmap still shown or copied elsewhere would be drawn over.
    if (image.isNull() || !image.isDetached())
        return;
    image.setDevicePixelRatio(1);
    const std::lock_guard lock(m_mutex);
    // A draw that ends after the last layer went: nobody will draw again soon.
    if (m_users == 0)
        return;
    m_images.push_back(std::move(image));
    // The oldest goes first: sizes change with the window or the settings.
    if (m_images.size() > kCapacity)
        m_images.pop_front();
}

int RGBitmapPool::size() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_images.size());
}

} // namespace moxsdk
