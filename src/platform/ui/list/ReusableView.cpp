#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

namespace moxsdk {

ReusableView::ReusableView(QWidget* parent)
    : QWidget(parent)
{
    // A list's viewport takes the Base role, and views under it would take
    // it too: fill with Base and write labels in Text, so the Window and
    // WindowText colours they were given would never show.
    setBackgroundRole(QPalette::Window);
}

void ReusableView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    selectionChanged();
}

} // namespace moxsdk
