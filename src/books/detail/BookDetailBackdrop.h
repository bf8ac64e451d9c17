#pragma once

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>

namespace moxsdk {

// The detail page's cover behind its table: blurred, veiled once the book
// has loaded, moving up with the content and stretching from its top edge
// while the table is pulled down.
class BookDetailBackdrop : public QObject {
    Q_OBJECT
public:
    // Puts the image, the blur and the veil into `pageView` behind every
    // other view of it; the page's view owns them.
    explicit BookDetailBackdrop(QWidget* pageView);

    // (0, 0, W, 1.2 × W) for the screen width W.
    static QRectF origialFrame();
    // Where the image goes at vertical content offset y.
    static QRectF imageFrame(const QRectF& origial, qreal y);

    ImageView* imageView() const { return m_imageView; }
    QWidget* blurView() const { return m_blurView; }
    QWidget* shadowView() const { return m_shadowView; }

    void setCoverUrl(const QUrl& url);
    void follow(qreal contentOffsetY);

private:
    QPointer<ImageView> m_imageView;
    QPointer<QWidget> m_blurView;
    QPointer<QWidget> m_shadowView;
};

} // namespace moxsdk
