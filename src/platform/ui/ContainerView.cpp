#include "ContainerView.h"

ContainerView::ContainerView(std::function<void()> relayout)
    : m_relayout(std::move(relayout))
{
}

void ContainerView::resizeEvent(QResizeEvent*)
{
    if (m_relayout)
        m_relayout();
}
