/*
 * Builds a store front section header with an accent bar, a title, a more area covered by a change
 * button, a hidden divider line and a two-tab switch. The selected tab is tracked in
 * m_selectedButton and m_idx. setIdx selects a tab without notifying anyone, while a tap goes
 * through btnDidClicked, restyles the tabs and calls executeSwitchRankAction with the tab's index.
 * The change button calls executeSwitchAction. prepareForReuse drops both callbacks and bookType.
 */
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>
#include <QPainter>

namespace moxsdk {

namespace {

const QColor kTabBackground = QColor::fromRgb(0xF1, 0xF1, 0xF1);
constexpr int kMargin = 15;
constexpr int kTitleRow = 52;
constexpr int kTabWidth = 96;
constexpr int kTabHeight = 32;

// Produces a solid 4 by 16 image, used as the title's accent bar.
QImage filled(const QColor& color)
{
    QImage image(4, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

} // namespace

BookCitySectionHeaderView::BookCitySectionHeaderView(QWidget* parent)
    : ReusableView(parent)
    , m_ivIcon(new ImageView(this))
    , m_containerMoreView(new QWidget(this))
    , m_lbMore(StoreFrontStyle::label(m_containerMoreView, 13, kColor9B))
    , m_ivMore(new ImageView(m_containerMoreView))
    , m_containerView(new QWidget(this))
    , m_lbTitle(StoreFrontStyle::label(this, 17, kColor4A, true))
    , m_btnChange(new Button(this))
    , m_ivLine(new QWidget(this))
    , m_btnFirst(new Button(m_containerView))
    , m_btnSec(new Button(m_containerView))
    , m_buttonArray { m_btnFirst, m_btnSec }
    , m_buttonThemeColor(kColorTheme)
{
    StoreFrontStyle::setBackground(this, Qt::white);

    m_ivIcon->setImage(filled(kColorTheme));
    m_ivIcon->setCornerRadius(2);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_lbMore->setObjectName(QStringLiteral("lbMore"));
    m_lbMore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ivMore->setImage(imageWithColor(SDKImageLoader::image(QStringLiteral("mox_sdk_arrow_right")), kColor9B).toImage());
    m_ivMore->setContentMode(ImageView::ContentMode::AspectFit);
    m_containerMoreView->setObjectName(QStringLiteral("containerMoreView"));
    m_btnChange->setObjectName(QStringLiteral("btnChange"));
    m_btnChange->setCursor(Qt::PointingHandCursor);
    connect(m_btnChange, &Button::clicked, this, &BookCitySectionHeaderView::btnChangeAction);

    StoreFrontStyle::setBackground(m_ivLine, kColorF7);
    m_ivLine->hide();

    m_containerView->setObjectName(QStringLiteral("containerView"));
    StoreFrontStyle::setBackground(m_containerView, kTabBackground);
    ViewLayer::setCornerRadius(m_containerView, kTabHeight / 2);
    m_btnFirst->setObjectName(QStringLiteral("btnFirst"));
    m_btnSec->setObjectName(QStringLiteral("btnSec"));
    // Each lambda captures its own button, so one slot serves both tabs.
    for (Button* button : m_buttonArray) {
        button->setFont(StoreFrontStyle::font(14));
        button->setCornerRadius(kTabHeight / 2);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &Button::clicked, this, [this, button] { btnDidClicked(button); });
    }
    // setIdx(0) styles both tabs once, so the first tab shows as selected from the start.
    m_selectedButton = m_buttonArray.value(0);
    setIdx(0);
}

void BookCitySectionHeaderView::setButtonThemeColor(const QColor& color)
{
    m_buttonThemeColor = color;
    // Only the selected tab uses the theme colour, so only that tab is restyled.
    if (m_selectedButton)
        style(m_selectedButton, true);
}

void BookCitySectionHeaderView::setIdx(int idx)
{
    m_idx = idx;
    // An out-of-range idx selects the first tab, but m_idx keeps the value passed. For example,
    // setIdx(5) shows tab 0 while m_idx is 5.
    m_selectedButton = m_buttonArray.value(idx >= 0 && idx < m_buttonArray.size() ? idx : 0);
    for (Button* button : m_buttonArray)
        style(button, button == m_selectedButton);
}

void BookCitySectionHeaderView::style(Button* button, bool selected)
{
    button->setBackgroundColor(selected ? m_buttonThemeColor : kTabBackground);
    button->setTitleColor(selected ? QColor(Qt::white) : kColor9B);
}

void BookCitySectionHeaderView::btnDidClicked(Button* button)
{
    // A tap on the already selected tab does nothing, so the callback fires only on a change.
    if (button == m_selectedButton)
        return;
    if (m_selectedButton)
        style(m_selectedButton, false);
    m_selectedButton = button;
    style(button, true);
    const qsizetype index = m_buttonArray.indexOf(button);
    // A button that is not in m_buttonArray is styled as selected, but it neither moves m_idx nor
    // fires the callback.
    if (index < 0)
        return;
    m_idx = int(index);
    if (executeSwitchRankAction)
        executeSwitchRankAction(int(index));
}

void BookCitySectionHeaderView::btnChangeAction()
{
    if (executeSwitchAction)
        executeSwitchAction();
}

void BookCitySectionHeaderView::prepareForReuse()
{
    // The selected tab is not reset here; an owner that reuses the header chooses it again with
    // setIdx.
    executeSwitchAction = nullptr;
    executeSwitchRankAction = nullptr;
    bookType.reset();
}

void BookCitySectionHeaderView::resizeEvent(QResizeEvent*)
{
    // The title row is at most 52 tall; a shorter header squeezes the row down to its own height.
    const int row = std::min(height(), kTitleRow);
    m_ivIcon->setGeometry(kMargin, (row - 16) / 2, 4, 16);
    const int moreWidth = 100;
    // The more area is 100 wide at the right margin, and the change button takes the same rect.
    const QRect more(width() - kMargin - moreWidth, 0, moreWidth, row);
    m_containerMoreView->setGeometry(more);
    m_lbMore->setGeometry(0, 0, moreWidth - 16, row);
    m_ivMore->setGeometry(moreWidth - 12, (row - 12) / 2, 12, 12);
    m_btnChange->setGeometry(more);
    m_lbTitle->setGeometry(kMargin + 10, 0, std::max(0, more.left() - kMargin - 10), row);
    m_ivLine->setGeometry(kMargin, height() - 1, std::max(0, width() - 2 * kMargin), 1);
    // The tabs sit 8 below the full 52 title row whatever the header's height, and together they
    // are 192 wide.
    m_containerView->setGeometry(kMargin, kTitleRow + 8, 2 * kTabWidth, kTabHeight);
    m_btnFirst->setGeometry(0, 0, kTabWidth, kTabHeight);
    m_btnSec->setGeometry(kTabWidth, 0, kTabWidth, kTabHeight);
    // Raised so that the change button, not the more label and arrow, receives clicks in the
    // shared rect.
    m_btnChange->raise();
}

} // namespace moxsdk
