#pragma once

#include "ReaderMoxSDK/platform/ui/ActivityIndicatorView.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace moxsdk {

// The toasts of one view: the one on screen, the ones waiting, and the
// activity indicator. Lives as a child of the view, and keeps the toast and
// the indicator above the view's other children, also ones added or raised
// later (a failure placeholder shown after the failure's toast).
class ToastQueue : public QObject {
    Q_OBJECT
public:
    static ToastQueue* of(QWidget* view, bool create);

    void enqueue(const QString& message, int durationMs, Toast::Position position);
    void clear();
    void showActivity();
    void hideActivity();

    ToastView* current() const { return m_current; }
    int queuedCount() const { return static_cast<int>(m_queue.size()); }
    ActivityIndicatorView* indicator() const { return m_indicator; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        QString message;
        int durationMs;
        Toast::Position position;
    };

    explicit ToastQueue(QWidget* view);
    void showNext();
    void expire(ToastView* toast);
    void finish(ToastView* toast);
    // Centres the indicator and puts the toast in its place in the view.
    void placeOverlays();
    QPoint origin(QSize size, Toast::Position position) const;
    bool isOverlay(QObject* object) const;
    void watchSibling(QObject* object);
    void raiseOverlays();

    QWidget* m_view;
    QPointer<ToastView> m_current;
    Toast::Position m_currentPosition = Toast::Position::Center;
    QList<Pending> m_queue;
    QPointer<ActivityIndicatorView> m_indicator;
};

} // namespace moxsdk
