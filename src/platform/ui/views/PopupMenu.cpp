/*
 * Shows a menu as an overlay that covers the anchor's window, with a dark rounded panel and an
 * arrow pointing up at the anchor. showRelyOnView fixes the panel and arrow positions once, at
 * show time. Rows are kRowHeight tall, stacked from the panel top. Any release closes the menu,
 * and a release on a row also reports its index to the delegate.
 */
#include "ReaderMoxSDK/platform/ui/views/PopupMenu.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace moxsdk {

namespace {
constexpr int kMargin = 8;
constexpr int kIconSize = 20;
constexpr int kCornerRadius = 6;
const QColor kPanelColor(0x33, 0x33, 0x33);
} // namespace

PopupMenu* PopupMenu::showRelyOnView(QWidget* anchor, const QStringList& titles, const QList<QIcon>& icons, int width,
    WeakInterface<PopupMenuDelegate> delegate)
{
    if (!anchor || !anchor->window() || titles.isEmpty())
        return nullptr;
    QWidget* window = anchor->window();
    auto* menu = new PopupMenu(window, titles, icons);
    menu->m_delegate = delegate;
    // Covering the whole window lets the menu catch a tap anywhere, including outside the panel.
    menu->setGeometry(window->rect());

    // Below the anchor, centred on it, kept inside the window.
    const QRect anchorRect(anchor->mapTo(window, QPoint(0, 0)), anchor->size());
    // The width is held between 1 and the window width less both margins; for example, 400 in a
    // 375-wide window becomes 359.
    const int panelWidth = std::min(std::max(width, 1), std::max(1, window->width() - 2 * kMargin));
    // The panel is centred on the anchor but kept within the margins. An anchor centre at 350 with
    // width 200 gives 250, which clamps to 375-8-200 = 167.
    const int x = std::clamp(anchorRect.center().x() - panelWidth / 2, kMargin, std::max(kMargin, window->width() - kMargin - panelWidth));
    menu->m_panel = QRect(x, anchorRect.bottom() + 1 + kArrowHeight, panelWidth, kRowHeight * int(titles.size()));
    // The arrow is kept clear of the rounded corners, by the radius plus the arrow's half-width
    // from each edge.
    menu->m_arrowX = std::clamp(anchorRect.center().x(), x + kCornerRadius + kArrowHeight, x + panelWidth - kCornerRadius - kArrowHeight);
    menu->show();
    menu->raise();
    return menu;
}

PopupMenu::PopupMenu(QWidget* window, const QStringList& titles, const QList<QIcon>& icons)
    : QWidget(window)
    , m_titles(titles)
    , m_icons(icons)
{
    // Placed on the window, which may be the host's.
    setFont(kitFont());
}

QRect PopupMenu::rowRect(int index) const
{
    return QRect(m_panel.left(), m_panel.top() + index * kRowHeight, m_panel.width(), kRowHeight);
}

void PopupMenu::dismiss()
{
    hide();
    deleteLater();
}

void PopupMenu::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes the release come to this widget.
    event->accept();
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int chosen = -1;
    for (int i = 0; i < m_titles.size(); ++i) {
        if (rowRect(i).contains(pos))
            chosen = i;
    }
    // deleteLater keeps the menu alive while the delegate is called.
    dismiss();
    if (chosen >= 0) {
        if (PopupMenuDelegate* delegate = m_delegate.get())
            delegate->popupMenuDidSelect(this, chosen);
    }
}

void PopupMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(m_panel), kCornerRadius, kCornerRadius);
    QPainterPath arrow;
    arrow.moveTo(m_arrowX - kArrowHeight, m_panel.top());
    arrow.lineTo(m_arrowX, m_panel.top() - kArrowHeight);
    arrow.lineTo(m_arrowX + kArrowHeight, m_panel.top());
    arrow.closeSubpath();
    // The union fills the panel and the arrow as one shape without a seam.
    painter.fillPath(shape.united(arrow), kPanelColor);

    painter.setPen(Qt::white);
    for (int i = 0; i < m_titles.size(); ++i) {
        const QRect row = rowRect(i);
        int textLeft = row.left() + 12;
        // Icons are optional per row; a missing or null icon leaves the text at the left padding.
        if (i < m_icons.size() && !m_icons[i].isNull()) {
            m_icons[i].paint(&painter, QRect(textLeft, row.center().y() - kIconSize / 2, kIconSize, kIconSize));
            textLeft += kIconSize + 8;
        }
        painter.drawText(QRect(textLeft, row.top(), row.right() - textLeft, row.height()), Qt::AlignVCenter | Qt::AlignLeft, m_titles[i]);
        // A faint separator line is drawn above each row except the first, inset by 8 on each
        // side.
        if (i > 0)
            painter.fillRect(QRect(row.left() + 8, row.top(), row.width() - 16, 1), QColor(255, 255, 255, 40));
    }
}

} // namespace moxsdk
