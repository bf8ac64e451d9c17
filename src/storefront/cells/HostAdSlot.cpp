#include "HostAdSlot.h"

#include "screens/ViewExtensions.h"

#include "ui/ViewController.h"

QWidget* HostAdSlot::view() const
{
    return m_view && m_view->parentWidget() == m_cell ? m_view.data() : nullptr;
}

void HostAdSlot::show(QWidget* view)
{
    if (this->view() == view)
        return;
    park();
    m_view = view;
    view->setProperty("tag", kAdViewTag);
    view->setParent(m_cell);
    view->setGeometry(m_cell->rect());
    view->show();
}

void HostAdSlot::park()
{
    QWidget* shown = view();
    m_view = nullptr;
    if (!shown)
        return;
    shown->hide();
    if (QWidget* keeper = m_cell->parentWidget())
        shown->setParent(keeper);
    else
        shown->deleteLater();
}

void HostAdSlot::forget(QWidget* view)
{
    if (view == m_view)
        m_view = nullptr;
}

ViewController* HostAdSlot::from()
{
    if (ViewController* owner = currentVC(m_cell))
        return owner;
    if (!m_fallbackFrom)
        m_fallbackFrom = new ViewController(m_cell);
    return m_fallbackFrom;
}

void HostAdSlot::layout()
{
    if (QWidget* shown = view())
        shown->setGeometry(m_cell->rect());
}
