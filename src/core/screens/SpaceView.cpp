/*
 * Lays out a placeholder whose icon, message and button sit in one stack widget, placed inside the
 * SpaceView by its PositionType. layoutStack reruns after setup, on each new PositionType and on
 * each resize. The event filter, once installed on the covered view, keeps the SpaceView the
 * covered view's size.
 */
#include "ReaderMoxSDK/core/screens/SpaceView.h"

#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace moxsdk {

SpaceView::SpaceView(QWidget* parent)
    : BaseView(parent)
{
}

void SpaceView::setup()
{
    m_stackView = new QWidget(this);
    m_stackView->setObjectName(QStringLiteral("spaceStack"));
    auto* layout = new QVBoxLayout(m_stackView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    m_iconImageView = new QLabel(m_stackView);
    m_messgaeLabel = new QLabel(m_stackView);
    m_messgaeLabel->setWordWrap(true);
    m_messgaeLabel->setAlignment(Qt::AlignCenter);
    m_messgaeLabel->setStyleSheet(QStringLiteral("color: #9B9B9B; font-size: 14px;"));
    m_button = new QPushButton(m_stackView);
    m_button->setFixedSize(120, 36);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setStyleSheet(QStringLiteral("QPushButton { color: #9B9B9B; font-size: 14px; background: transparent;"
                                           " border: 0.5px solid #D7D7D7; border-radius: 18px; }"));
    connect(m_button, &QPushButton::clicked, this, &SpaceView::clickButton);
    UiInteractions::shared().watch(m_button);
    layout->addWidget(m_iconImageView, 0, Qt::AlignHCenter);
    layout->addWidget(m_messgaeLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layoutStack();
}

void SpaceView::setPositionType(PositionType positionType)
{
    m_positionType = positionType;
    layoutStack();
}

void SpaceView::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    layoutStack();
}

// Follows the covered view's size.
bool SpaceView::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent's resize is acted on; every event still goes on to BaseView's filter.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return BaseView::eventFilter(watched, event);
}

void SpaceView::clickButton()
{
    if (buttonClickHandler)
        buttonClickHandler(m_button);
    // Hidden after the handler runs, not deleted; the view keeps it until another placeholder
    // replaces it.
    hide();
}

void SpaceView::layoutStack()
{
    // Guards calls made before setup has built the stack, such as an early resize or
    // setPositionType.
    if (!m_stackView)
        return;
    m_stackView->adjustSize();
    // The stack keeps its preferred size but is bounded by the SpaceView, itself taken as at least
    // 1×1. For a 300×200 stack in a 375×600 view, centred with offset 20: x = 37, y = 200 + 20 =
    // 220.
    const QSize size = m_stackView->sizeHint().boundedTo(this->size().expandedTo(QSize(1, 1)));
    const int x = (width() - size.width()) / 2;
    const int offset = qRound(m_positionType.offset);
    int y = 0;
    switch (m_positionType.edge) {
    case PositionType::Edge::Top:
        y = offset;
        break;
    case PositionType::Edge::Center:
        y = (height() - size.height()) / 2 + offset;
        break;
    case PositionType::Edge::Bottom:
        y = height() - size.height() + offset;
        break;
    }
    m_stackView->setGeometry(x, y, size.width(), size.height());
}

} // namespace moxsdk
