#pragma once

#include <QPointer>
#include <QWidget>

// Shows one content view mirrored left to right, as a horizontal flip
// transform shows a view. The content is drawn, not shown: it takes no input.
class MirrorView final : public QWidget {
    Q_OBJECT
public:
    explicit MirrorView(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_content; }
    // Takes the view as a child sized to this view.
    void setContentView(QWidget* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_content;
};
