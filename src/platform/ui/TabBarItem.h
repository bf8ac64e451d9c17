#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QString>

namespace moxsdk {

// A screen's entry in a tab bar. Images are drawn in their own colours.
class TabBarItem : public QObject {
    Q_OBJECT
public:
    explicit TabBarItem(QObject* parent = nullptr);

    // Empty means the screen's own title.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QPixmap image() const { return m_image; }
    void setImage(const QPixmap& image);
    // Falls back to the normal image.
    QPixmap selectedImage() const { return m_selectedImage.isNull() ? m_image : m_selectedImage; }
    void setSelectedImage(const QPixmap& image);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Invalid colours fall back to the tab bar's colours.
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor& color);
    QColor selectedTitleColor() const { return m_selectedTitleColor; }
    void setSelectedTitleColor(const QColor& color);

signals:
    void changed();

private:
    QString m_title;
    QPixmap m_image;
    QPixmap m_selectedImage;
    int m_tag = 0;
    QColor m_titleColor;
    QColor m_selectedTitleColor;
};

} // namespace moxsdk
