/*
 * Paints a table row's selected state and, in editing mode, a left indent holding a selection
 * circle that becomes a tinted check mark when the row is selected. The content view is placed to
 * the right of that indent by placeContent, which runs on each resize and editing change.
 * heightForWidth measures the content at the same reduced width.
 */
#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

#include <QLayout>
#include <QPainter>
#include <QPainterPath>

namespace moxsdk {

namespace {
constexpr int kCircleDiameter = 22;
const QColor kSelectedBackground(0xd9, 0xd9, 0xd9);
const QColor kCircleColor(0xc7, 0xc7, 0xcc);
} // namespace

TableViewCell::TableViewCell(QWidget* parent)
    : ReusableView(parent)
    , m_contentView(new QWidget(this))
{
}

void TableViewCell::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    placeContent();
    update();
}

void TableViewCell::setTintColor(const QColor& color)
{
    if (m_tintColor == color)
        return;
    m_tintColor = color;
    update();
}

// The indent is subtracted while editing, so self-sizing rows are measured at the width the
// content view will get; without a height-for-width layout, the size hint's height is used.
int TableViewCell::heightForWidth(int width) const
{
    const int contentWidth = m_editing ? width - kEditingIndent : width;
    if (QLayout* layout = m_contentView->layout(); layout && layout->hasHeightForWidth())
        return layout->totalHeightForWidth(contentWidth);
    return m_contentView->sizeHint().height();
}

void TableViewCell::resizeEvent(QResizeEvent* event)
{
    ReusableView::resizeEvent(event);
    placeContent();
}

void TableViewCell::placeContent()
{
    const int indent = m_editing ? kEditingIndent : 0;
    m_contentView->setGeometry(indent, 0, std::max(0, width() - indent), height());
}

void TableViewCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_editing) {
        if (isSelected())
            painter.fillRect(rect(), kSelectedBackground);
        return;
    }
    // The 22-wide circle is centred in the 38-wide indent and shifted 4 to the right, so it spans
    // x 12 to 34.
    const QRectF circle((kEditingIndent - kCircleDiameter) / 2.0 + 4, (height() - kCircleDiameter) / 2.0,
        kCircleDiameter, kCircleDiameter);
    if (!isSelected()) {
        painter.setPen(QPen(kCircleColor, 1.5));
        painter.drawEllipse(circle);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_tintColor);
    painter.drawEllipse(circle);
    // The check mark's points are fractions of the circle, so it scales with the diameter.
    QPainterPath check;
    check.moveTo(circle.left() + circle.width() * 0.27, circle.center().y());
    check.lineTo(circle.left() + circle.width() * 0.44, circle.top() + circle.height() * 0.68);
    check.lineTo(circle.left() + circle.width() * 0.74, circle.top() + circle.height() * 0.33);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(check);
}

} // namespace moxsdk
