#pragma once

#include <QString>

class QWidget;

namespace moxsdk {

class ActivityIndicatorView;
class ToastView;

// The toast and activity-indicator component. Each view shows one toast at a
// time; toasts asked for meanwhile wait in the view's queue.
class Toast {
public:
    enum class Position { Center, Bottom };
    static constexpr int kDefaultDurationMs = 2000;

    static void show(QWidget* view, const QString& message, int durationMs = kDefaultDurationMs,
        Position position = Position::Center);
    // Removes the view's toasts, the activity indicator excepted, and drops
    // its queued toasts.
    static void hideAllToasts(QWidget* view);

    // One indicator per view, centred on it.
    static void showActivity(QWidget* view);
    static void hideActivity(QWidget* view);

    static ToastView* currentToast(QWidget* view);
    static int queuedCount(QWidget* view);
    static ActivityIndicatorView* activityIndicator(QWidget* view);
};

} // namespace moxsdk
