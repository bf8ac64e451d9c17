#pragma once

#include <QPointer>
#include <QWidget>

namespace moxsdk {

class ViewController;

// The kit's phone-sized window: the host's root screen and, above it, what
// is presented on it. Sends the appearance events when it is shown or hidden.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Takes ownership; the former root is deleted.
    void setRootViewController(ViewController* controller);
    ViewController* rootViewController() const;
    // The screen on top: the last presented one, else the root.
    ViewController* topViewController() const;

    bool savePng(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ViewController;
    void addPresentedView(QWidget* view);
    void removePresentedView(QWidget* view);
    // The root and the chain of presented screens, bottom up.
    QList<ViewController*> layers() const;
    void setLayersAppeared(bool appeared);

    QPointer<ViewController> m_root;
};

} // namespace moxsdk
