#pragma once

#include <QWidget>

class QLabel;

namespace moxsdk {

// The chapter-name pill the menu overlay shows for a moment when the reader
// moves to another chapter: a rounded plate with the chapter's name. The
// overlay fills and colours it, and shows and hides it.
class ReaderChapterName : public QWidget {
    Q_OBJECT
public:
    explicit ReaderChapterName(QWidget* parent = nullptr);

    QWidget* bgView() const { return m_bgView; }
    QLabel* lbChapterTitle() const { return m_lbChapterTitle; }

    // The plate around the name, with its padding.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_bgView;
    QLabel* m_lbChapterTitle;
};

} // namespace moxsdk
