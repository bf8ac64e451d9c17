/*
 * Draws a row of equal-width page titles as set by a PagedTabConfig and reports taps on them. The
 * selected title gets its own font and colour and an indicator line under it. titleRect is the
 * only geometry used for both painting and hit testing, so the two stay in line when the titles
 * are centred.
 */
#include "ReaderMoxSDK/platform/ui/paging/PageTitleStrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace moxsdk {

namespace {
constexpr int kIndicatorHeight = 3;
constexpr int kIndicatorBottom = 4;
} // namespace

PageTitleStrip::PageTitleStrip(const PagedTabConfig& config, QWidget* parent)
    : QWidget(parent)
    , m_config(config)
{
    setFixedHeight(config.titleStripHeight);
}

// Keeps the selection within the new titles and asks for enough width to show all of them.
void PageTitleStrip::setTitles(const QStringList& titles)
{
    m_titles = titles;
    m_selected = std::clamp(m_selected, 0, std::max(0, int(titles.size()) - 1));
    setMinimumWidth(m_config.titleWidth * int(titles.size()));
    updateGeometry();
    update();
}

void PageTitleStrip::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_titles.size() || index == m_selected)
        return;
    m_selected = index;
    update();
}

QSize PageTitleStrip::sizeHint() const
{
    return { m_config.titleWidth * int(m_titles.size()), m_config.titleStripHeight };
}

// When centred, the spare width is split between both sides; e.g. a 500-wide strip with three
// 100-wide titles starts at 100. Titles that do not fit start at 0.
QRect PageTitleStrip::titleRect(int index) const
{
    const int total = m_config.titleWidth * int(m_titles.size());
    const int left = m_config.titlesCentred ? std::max(0, (width() - total) / 2) : 0;
    return { left + index * m_config.titleWidth, 0, m_config.titleWidth, height() };
}

// Fires for the first title whose rect contains the release point; releases outside every title
// are ignored.
void PageTitleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (titleRect(i).contains(event->position().toPoint())) {
            emit titleTapped(i);
            return;
        }
    }
}

void PageTitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_titles.size(); ++i) {
        const bool selected = i == m_selected;
        painter.setFont(selected ? m_config.selectedTitleFont : m_config.normalTitleFont);
        painter.setPen(selected ? m_config.selectedTitleColor : m_config.normalTitleColor);
        painter.drawText(titleRect(i), Qt::AlignCenter, m_titles[i]);
    }
    if (!m_titles.isEmpty()) {
        const QRect title = titleRect(m_selected);
        // The line is as wide as the selected title's text, but no wider than its slot.
        const int lineWidth = std::min(title.width(), QFontMetrics(m_config.selectedTitleFont).horizontalAdvance(m_titles[m_selected]));
        const QRectF line(title.center().x() - lineWidth / 2.0, height() - kIndicatorBottom - kIndicatorHeight, lineWidth, kIndicatorHeight);
        // A radius of half the line's height rounds its ends into semicircles.
        const qreal radius = m_config.indicatorRoundedEnds ? kIndicatorHeight / 2.0 : 0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_config.indicatorColor);
        painter.drawRoundedRect(line, radius, radius);
    }
    if (!m_config.separatorHidden)
        painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0xe5, 0xe5, 0xe5));
}

} // namespace moxsdk
