/*
 * Builds a phone-style tab bar with one Button per TabBarItem, set side by side in equal widths.
 * Each button is restyled from its item whenever the item emits changed or the selection moves.
 * setItems rebuilds every button, setSelectedIndex only refreshes their look, and taps go out as
 * indexes. A process-wide default tint is read when each bar is constructed. It colours selected
 * titles whose item sets no colour.
 */
#include "ReaderMoxSDK/platform/ui/TabBar.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QPainter>

namespace moxsdk {

namespace {
// A function-local static, so setDefaultTintColor writes through the returned reference and later
// bars read the new value.
QColor& defaultTint()
{
    static QColor tint(0x00, 0x7A, 0xFF);
    return tint;
}
const QColor kUnselectedTitle(0x99, 0x99, 0x99);
constexpr int kIconSize = 25;

// Tab images show at the tab's icon size whatever size they come in.
QPixmap iconSized(const QPixmap& image)
{
    // Null images and images already 25×25 logical pixels pass through unchanged. Scaling works in
    // device pixels, so a 100×100 image at ratio 2 becomes 50×50 device pixels, which is again 25
    // logical.
    if (image.isNull() || image.deviceIndependentSize().toSize() == QSize(kIconSize, kIconSize))
        return image;
    const qreal ratio = image.devicePixelRatio();
    QPixmap sized = image.scaled(QSize(kIconSize, kIconSize) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    sized.setDevicePixelRatio(ratio);
    return sized;
}
}

TabBar::TabBar(QWidget* parent)
    : QWidget(parent)
    , m_tint(defaultTint())
{
}

void TabBar::setDefaultTintColor(const QColor& color)
{
    defaultTint() = color;
}

QColor TabBar::defaultTintColor()
{
    return defaultTint();
}

QSize TabBar::sizeHint() const
{
    const ScreenMetrics& metrics = ScreenMetrics::current();
    return QSize(metrics.width(), metrics.tabBarHeight());
}

void TabBar::setItems(const QList<TabBarItem*>& items, const QStringList& fallbackTitles)
{
    // Deleting the former buttons also drops their connections to the former items.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items.clear();
    m_fallbackTitles = fallbackTitles;
    // Items are held through QPointer, so a deleted item makes refreshButton skip its button.
    for (int i = 0; i < items.size(); ++i) {
        m_items.append(items[i]);
        // A phone tab: no hover frame, no focus frame.
        auto* button = new Button(this);
        button->setImagePosition(Button::ImagePosition::Above);
        button->setImageTitleSpacing(2);
        QFont font = kitFont();
        font.setPixelSize(10);
        button->setFont(font);
        // The index is captured by value, so tapped reports the position in the bar, not the item.
        connect(button, &Button::clicked, this, [this, i] { emit tapped(i); });
        connect(items[i], &TabBarItem::changed, button, [this, i] { refreshButton(i); });
        m_buttons.append(button);
        button->show();
        refreshButton(i);
    }
    // Lays out the new buttons at once instead of waiting for the next resize.
    resizeEvent(nullptr);
}

void TabBar::setSelectedIndex(int index)
{
    // A repeated index returns without refreshing. A caller that needs a refresh at the same index
    // must set another index first.
    if (m_selected == index)
        return;
    m_selected = index;
    for (int i = 0; i < m_buttons.size(); ++i)
        refreshButton(i);
}

Button* TabBar::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void TabBar::refreshButton(int index)
{
    TabBarItem* item = m_items.value(index);
    Button* button = m_buttons.value(index);
    if (!item || !button)
        return;
    const bool selected = index == m_selected;
    // An empty item title falls back to the title given for this index, or to an empty string when
    // that list is shorter.
    const QString title = item->title().isEmpty() ? m_fallbackTitles.value(index) : item->title();
    button->setTitle(title);
    button->setImage(iconSized(selected ? item->selectedImage() : item->image()));
    QColor color = selected ? item->selectedTitleColor() : item->titleColor();
    // A selected title uses the tint this bar copied at construction. An unselected title uses
    // grey.
    if (!color.isValid())
        color = selected ? m_tint : kUnselectedTitle;
    button->setTitleColor(color);
}

void TabBar::resizeEvent(QResizeEvent*)
{
    if (m_buttons.isEmpty())
        return;
    // Buttons fill only the content height from the top, so any extra height the bar gets from
    // sizeHint stays empty below them.
    const int barHeight = ScreenMetrics::kTabBarContentHeight;
    // Integer division: a 375-pixel bar with 4 buttons gives 93 each and leaves 3 pixels unused at
    // the right.
    const int buttonWidth = width() / static_cast<int>(m_buttons.size());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(i * buttonWidth, 0, buttonWidth, barHeight);
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF9, 0xF9, 0xF9));
    painter.fillRect(QRect(0, 0, width(), 1), QColor(0xE5, 0xE5, 0xE5));
}

} // namespace moxsdk
