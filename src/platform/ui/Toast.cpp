/*
 * Static entry points that act on the ToastQueue belonging to the given view. show and
 * showActivity create that queue on first use. The hide calls and the queries never create one, so
 * on a view without a queue they do nothing or return null or zero. A null view yields no queue.
 */
#include "ReaderMoxSDK/platform/ui/Toast.h"

#include "ReaderMoxSDK/platform/ui/ToastQueue.h"

namespace moxsdk {

void Toast::show(QWidget* view, const QString& message, int durationMs, Position position)
{
    if (ToastQueue* queue = ToastQueue::of(view, true))
        queue->enqueue(message, durationMs, position);
}

void Toast::hideAllToasts(QWidget* view)
{
    if (ToastQueue* queue = ToastQueue::of(view, false))
        queue->clear();
}

void Toast::showActivity(QWidget* view)
{
    if (ToastQueue* queue = ToastQueue::of(view, true))
        queue->showActivity();
}

void Toast::hideActivity(QWidget* view)
{
    if (ToastQueue* queue = ToastQueue::of(view, false))
        queue->hideActivity();
}

ToastView* Toast::currentToast(QWidget* view)
{
    ToastQueue* queue = ToastQueue::of(view, false);
    return queue ? queue->current() : nullptr;
}

int Toast::queuedCount(QWidget* view)
{
    ToastQueue* queue = ToastQueue::of(view, false);
    return queue ? queue->queuedCount() : 0;
}

ActivityIndicatorView* Toast::activityIndicator(QWidget* view)
{
    ToastQueue* queue = ToastQueue::of(view, false);
    return queue ? queue->indicator() : nullptr;
}

} // namespace moxsdk
