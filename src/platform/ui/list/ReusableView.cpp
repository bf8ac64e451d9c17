#include "ReusableView.h"

ReusableView::ReusableView(QWidget* parent)
    : QWidget(parent)
{
}

void ReusableView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    selectionChanged();
}
