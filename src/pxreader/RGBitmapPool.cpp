#include "ReaderMoxSDK/pxreader/RGBitmapPool.h"

#include <algorithm>

namespace moxsdk {

RGBitmapPool& RGBitmapPool::shared()
{
    static RGBitmapPool pool;
    return pool;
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
