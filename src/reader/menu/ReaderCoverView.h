#pragma once

#include "ReaderMoxSDK/reader/views/ReaderBaseView.h"

#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

#include <QPointer>

namespace moxsdk {

class Button;
class ReaderBottomView;
class ReaderChapterName;
class ReaderSettingView;
class ReaderTopView;

// The reading screen's menu overlay, laid once over the whole reader. It
// shows and hides the bars and the settings panel with a fade, owns the
// chapter-name pill, puts the brightness and eye-protection layers over the
// reader, turns the progress slider into chapter jumps and runs the leave
// flow (the shelf offer, "read_exit", back to the screen below).
// Hidden, it has alpha 0 and lets taps through to the pages.
class ReaderCoverView : public ReaderBaseView {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 350;
    static constexpr int kChapterNameMs = 2000;

    explicit ReaderCoverView(QWidget* parent = nullptr);

    ReaderTopView* topView() const { return m_topView; }
    ReaderBottomView* bottomView() const { return m_bottomView; }
    ReaderSettingView* setMoreView() const { return m_setMoreView; }
    ReaderChapterName* chapterNameView() const { return m_chapterNameView; }
    // The dimming layers in the reader's view, once made; shown while in effect.
    QWidget* protectEyeView() const { return m_protectEyeView; }
    QWidget* brightView() const { return m_brightView; }
    bool isAnimation() const { return m_isAnimation; }

    // The reader opens: every chrome view takes the theme, the stored
    // brightness and eye protection apply, the menu starts hidden.
    void updateStatus();
    void hideOrShowBars();
    void hideAll();
    void showSetMoreView();
    // The panel hides and the overlay shows with its bars.
    void showAutoReadView();
    void showChapterNameView(const QString& title, bool updateProgress);
    void updateReadingProgress();
    void openEyeMode();
    // -1 follows the system; else dims the reader to min(0.8, 1 - value).
    void followSystem(qreal value);

    // Leaves the reader: a shelved book re-posts its bookmark, any other is
    // offered for the shelf first.
    void backAction();
    void executeAddBookShelf(bool add);
    void didBackAction();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutPill();
    void changeReadProgress(qreal value);
    QWidget* dimmingLayer(QPointer<QWidget>& layer, const QColor& color);
    void placeLayer(QWidget* layer);

    Button* m_backgroundButton;
    ReaderTopView* m_topView;
    ReaderBottomView* m_bottomView;
    ReaderChapterName* m_chapterNameView;
    ReaderSettingView* m_setMoreView;
    QPointer<QWidget> m_protectEyeView;
    QPointer<QWidget> m_brightView;
    DelayedTask m_hideChapterName;
    DelayedTask m_showSetMore;
    bool m_isAnimation = false;
};

} // namespace moxsdk
