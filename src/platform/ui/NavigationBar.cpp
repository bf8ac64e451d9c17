/*
 * Builds the bar's contents from the top screen's navigation item: each refresh hands back or
 * deletes the previous side and title views, makes new ones from the item's bar button items,
 * picks the title text and whether the back button shows, then applies colours and lays everything
 * out. Signals from the item trigger a full refresh or only a colour update, and the bar's resize
 * triggers layout. A dynamic property marks the buttons the bar made, which decides both their
 * tinting and whether release deletes them or hands them back.
 */
#include "ReaderMoxSDK/platform/ui/NavigationBar.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QPainter>

namespace moxsdk {

namespace {
constexpr int kSideMargin = 8;
// Set only on Buttons that viewFor creates.
constexpr const char* kMadeByBar = "madeByNavigationBar";
// Button title colour used when the item gives no valid tint.
const QColor kDefaultTint(Qt::black);
}

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_backButton(new Button(this))
{
    QFont titleFont = kitFont();
    titleFont.setPixelSize(17);
    titleFont.setWeight(QFont::DemiBold);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_backButton->setTitle(QStringLiteral("‹"));
    m_backButton->setAccessibleName(QStringLiteral("返回"));
    QFont backFont = kitFont();
    backFont.setPixelSize(30);
    m_backButton->setFont(backFont);
    // Hidden until refresh decides that there is a screen to go back to.
    m_backButton->hide();
    // The bar only reports the click; the owner does the popping.
    connect(m_backButton, &Button::clicked, this, &NavigationBar::backRequested);
}

QSize NavigationBar::sizeHint() const
{
    return QSize(ScreenMetrics::current().width(), ScreenMetrics::current().safeAreaTopHeight());
}

void NavigationBar::setItem(NavigationItem* item, const QString& screenTitle, bool canGoBack)
{
    // Connections are remade only when the item itself changes; the same item with a new title or
    // back state just refreshes.
    if (m_item != item) {
        // Dropped before switching, so the former item's signals no longer reach this bar.
        disconnect(m_itemConnection);
        m_item = item;
        disconnect(m_appearanceConnection);
        if (item) {
            // A content change rebuilds everything; an appearance change only recolours.
            m_itemConnection = connect(item, &NavigationItem::changed, this, &NavigationBar::refresh);
            m_appearanceConnection = connect(item, &NavigationItem::appearanceChanged, this, &NavigationBar::applyAppearance);
        }
    }
    m_screenTitle = screenTitle;
    m_canGoBack = canGoBack;
    refresh();
}

NavigationItem* NavigationBar::item() const
{
    return m_item;
}

QString NavigationBar::titleText() const
{
    return m_titleLabel->text();
}

void NavigationBar::refresh()
{
    // All three slots are emptied before rebuilding, so each refresh makes fresh buttons for the
    // item's bar button items.
    release(m_leftView);
    release(m_rightView);
    release(m_titleView);
    m_leftView = m_item ? viewFor(m_item->leftBarButtonItem()) : nullptr;
    m_rightView = m_item ? viewFor(m_item->rightBarButtonItem()) : nullptr;
    m_titleView = m_item ? m_item->titleView() : nullptr;
    if (m_titleView) {
        m_titleView->setParent(this);
        m_titleView->show();
    }
    const QString itemTitle = m_item ? m_item->title() : QString();
    // A non-empty item title wins; otherwise the screen's title shows.
    m_titleLabel->setText(itemTitle.isEmpty() ? m_screenTitle : itemTitle);
    // A title view replaces the label.
    m_titleLabel->setVisible(!m_titleView);
    // An item's own left view takes the back button's place.
    m_backButton->setVisible(!m_leftView && m_canGoBack && !(m_item && m_item->hidesBackButton()));
    applyAppearance();
    layoutContent();
}

// The top screen's look: every value comes from its item, or the default
// when there is none, so a screen's look never stays behind on the next one.
void NavigationBar::applyAppearance()
{
    // With no item, the title is black and the tint falls back to the default below.
    const QColor title = m_item ? m_item->titleColor() : QColor(Qt::black);
    const QColor tint = m_item ? m_item->tintColor() : QColor();
    QPalette titlePalette = m_titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, title);
    m_titleLabel->setPalette(titlePalette);
    // Only the back button and buttons the bar made are tinted; custom views keep their own
    // colours.
    QList<Button*> tinted { m_backButton };
    for (QWidget* view : { m_leftView.data(), m_rightView.data() }) {
        if (view && view->property(kMadeByBar).toBool())
            tinted.append(static_cast<Button*>(view));
    }
    for (Button* button : tinted)
        button->setTitleColor(tint.isValid() ? tint : kDefaultTint);
    update();
}

QWidget* NavigationBar::viewFor(BarButtonItem* item)
{
    if (!item)
        return nullptr;
    // A custom view is shown as it is, reparented into the bar.
    if (QWidget* custom = item->customView()) {
        custom->setParent(this);
        custom->show();
        return custom;
    }
    auto* button = new Button(this);
    button->setProperty(kMadeByBar, true);
    // An image button keeps the title as its accessible name; without an image the title is the
    // button's text.
    if (item->image().isNull()) {
        button->setTitle(item->title());
    } else {
        button->setImage(item->image().pixmap(QSize(24, 24), devicePixelRatioF()));
        button->setAccessibleName(item->title());
    }
    button->setContentInsets(QMargins(6, 0, 6, 0));
    // A click on the made button is reported as the item's triggered signal.
    connect(button, &Button::clicked, item, &BarButtonItem::triggered);
    button->show();
    return button;
}

// Custom views and the title view go back to their owner; buttons the bar
// made for an item are the bar's own.
void NavigationBar::release(QPointer<QWidget>& slot)
{
    if (!slot)
        return;
    // A made button is deleted; a custom or title view is hidden and detached, and its owner keeps
    // it.
    if (slot->property(kMadeByBar).toBool()) {
        delete slot.data();
    } else {
        slot->hide();
        slot->setParent(nullptr);
    }
    slot = nullptr;
}

void NavigationBar::resizeEvent(QResizeEvent*)
{
    layoutContent();
}

void NavigationBar::layoutContent()
{
    // Content starts below the status-bar strip.
    const int top = ScreenMetrics::current().statusBarHeight;
    const int barHeight = ScreenMetrics::kNavigationBarHeight;
    auto place = [&](QWidget* view, bool left) {
        // A view given an explicit size keeps it.
        const QSize hint = view->testAttribute(Qt::WA_Resized)
            ? view->size()
            : view->sizeHint().expandedTo(QSize(barHeight, 0)).boundedTo(QSize(width() / 3, barHeight));
        const int x = left ? kSideMargin : width() - kSideMargin - hint.width();
        view->setGeometry(x, top + (barHeight - hint.height()) / 2, hint.width(), hint.height());
        return hint.width();
    };
    // An item's left view, else the back button when shown, else nothing on the left.
    QWidget* left = m_leftView ? m_leftView.data() : (m_backButton->isHidden() ? nullptr : m_backButton);
    const int leftWidth = left ? place(left, true) : 0;
    const int rightWidth = m_rightView ? place(m_rightView, false) : 0;
    // Both sides reserve the wider side's width so the title stays centred: left 40 and right 60
    // give side = 16 + 60 = 76, and a 360-wide bar leaves the title x 76, width 208.
    const int side = kSideMargin * 2 + std::max(leftWidth, rightWidth);
    // Clamped at 0 when the sides take more than the bar's width.
    const QRect titleRect(side, top, std::max(0, width() - 2 * side), barHeight);
    if (m_titleView) {
        // The title view keeps its size hint, capped to the title area, and is centred in it.
        const QSize hint = m_titleView->sizeHint().boundedTo(titleRect.size());
        m_titleView->setGeometry(QRect(titleRect.center() - QPoint(hint.width() / 2, hint.height() / 2), hint));
    } else {
        m_titleLabel->setGeometry(titleRect);
    }
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    const qreal alpha = m_item ? m_item->barAlpha() : 1;
    // A bar alpha of 0 or less paints no background or hairline; the bar's child views still draw.
    if (alpha <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(alpha);
    painter.fillRect(rect(), m_item ? m_item->barTintColor() : QColor(Qt::white));
    // One-pixel separator along the bottom edge.
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0xE5, 0xE5, 0xE5));
}

} // namespace moxsdk
