#pragma once

#include <QPointer>
#include <QWidget>

namespace moxsdk {

// Holds one content view sized to itself and, when mirrored, shows it
// mirrored left to right, as a horizontal flip transform shows a view. A
// mirrored content is drawn, not shown: it takes no input.
class MirrorView final : public QWidget {
    Q_OBJECT
public:
    explicit MirrorView(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_content; }
    // Takes the view as a child.
    void setContentView(QWidget* view);
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_content;
    bool m_mirrored = false;
};

} // namespace moxsdk
