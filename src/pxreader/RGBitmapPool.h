#pragma once

#include <QImage>

#include <deque>
#include <mutex>

namespace moxsdk {

// Page bitmaps kept for the next draw. A page bitmap is megabytes; a fresh
// one costs a page fault per 4 KB the first time it is filled, which under
// load outweighs the drawing itself. Bitmaps the layers let go come back here
// and the next draw of the same size takes one, its memory already mapped.
// They are kept only while a layer that draws pages is alive: when the last
// one goes (no page view is left, the reader has closed) the pool gives its
// memory back.
// Thread-safe: render queues take, the release queue gives back.
class RGBitmapPool {
public:
    static constexpr int kCapacity = 4;

    // Held by each layer for its life: the pool keeps bitmaps while one is held.
    class User {
    public:
        User();
        ~User();
        User(const User&) = delete;
        User& operator=(const User&) = delete;
    };

    static RGBitmapPool& shared();

    // A bitmap of that size and format, its pixels undefined: the caller
    // fills it. A null image when none can be made.
    QImage take(QSize pixels, QImage::Format format);
    // Keeps the bitmap for a later draw when nothing else shares it and a
    // layer is still there to draw.
    void recycle(QImage image);

    int size() const;

private:
    void addUser();
    void removeUser();

    mutable std::mutex m_mutex;
    std::deque<QImage> m_images;
    int m_users = 0;
};

} // namespace moxsdk
