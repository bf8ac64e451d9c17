#include "PXContentViewController.h"

#include "ui/MirrorView.h"

PXContentViewController::PXContentViewController(QWidget* contentView, QSize viewSize, bool isBackground)
    : m_viewSize(viewSize)
{
    if (!contentView) {
        // Not shown anywhere.
        m_emptyView = std::make_unique<QWidget>();
        m_contentView = m_emptyView.get();
        return;
    }
    m_isBackground = isBackground;
    m_available = true;
    m_contentView = contentView;
    view();
}

void PXContentViewController::loadView()
{
    if (!m_available) {
        ViewController::loadView();
        return;
    }
    if (m_isBackground) {
        auto* mirror = new MirrorView;
        mirror->resize(m_viewSize);
        mirror->setContentView(m_contentView);
        setView(mirror);
        return;
    }
    auto* root = new QWidget;
    root->resize(m_viewSize);
    m_contentView->setParent(root);
    m_contentView->setGeometry(QRect(QPoint(0, 0), m_viewSize));
    m_contentView->show();
    setView(root);
}
