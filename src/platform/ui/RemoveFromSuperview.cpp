/*
 * Hides and unparents the view, then deletes it on the next event-loop turn unless something has
 * reparented it meanwhile.
 */
#include "ReaderMoxSDK/platform/ui/RemoveFromSuperview.h"

#include <QTimer>
#include <QWidget>

namespace moxsdk {

void removeFromSuperview(QWidget* view)
{
    if (!view || !view->parentWidget())
        return;
    view->hide();
    view->setParent(nullptr);
    QTimer::singleShot(0, view, [view] {
        if (!view->parentWidget())
            view->deleteLater();
    });
}

} // namespace moxsdk
