#pragma once

#include "ReaderMoxSDK/platform/ui/Animation.h"

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QPainter;

namespace moxsdk {

// Shows an image, scaled by its content mode; an image loaded from an
// address can cross-fade in over the placeholder.
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill };
    enum class Transition { None, Fade };
    static constexpr int kFadeMs = 1000;

    explicit ImageView(QWidget* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    void setCornerRadius(qreal radius);

    // Shows the placeholder, then the image at the address once loaded (a
    // refused address or a failed load keeps the placeholder). A later call
    // supersedes an earlier one still loading.
    void setImageUrl(const QUrl& url, const QImage& placeholder = {}, Transition transition = Transition::None);
    QUrl imageUrl() const { return m_url; }
    bool isFading() const;

signals:
    void imageLoadFinished(bool ok);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawImage(QPainter& painter, const QImage& image) const;
    void fadeTo(const QImage& image);

    QImage m_image;
    QImage m_previous;
    qreal m_fade = 1;
    QPointer<Animation> m_fadeAnimation;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    qreal m_cornerRadius = 0;
    QUrl m_url;
    quint64 m_loadGeneration = 0;
};

} // namespace moxsdk
