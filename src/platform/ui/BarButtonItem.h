#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace moxsdk {

// A button of a navigation bar: a title or image the bar draws as a button,
// or a custom view the bar shows as it is. The item owns its custom view.
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    explicit BarButtonItem(const QString& title, QObject* parent = nullptr);
    explicit BarButtonItem(const QIcon& image, QObject* parent = nullptr);
    explicit BarButtonItem(QWidget* customView, QObject* parent = nullptr);
    ~BarButtonItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QIcon image() const { return m_image; }
    QWidget* customView() const { return m_customView; }

signals:
    void triggered();
    void changed();

private:
    QString m_title;
    QIcon m_image;
    QPointer<QWidget> m_customView;
};

} // namespace moxsdk
