#pragma once

#include "ActivityIndicatorView.h"
#include "Toast.h"
#include "ToastView.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The toasts of one view: the one on screen, the ones waiting, and the
// activity indicator. Lives as a child of the view.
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
    QPoint origin(QSize size, Toast::Position position) const;

    QWidget* m_view;
    QPointer<ToastView> m_current;
    QList<Pending> m_queue;
    QPointer<ActivityIndicatorView> m_indicator;
};
