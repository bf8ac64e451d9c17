#include "RemoveFromSuperview.h"

#include <QTimer>
#include <QWidget>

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
