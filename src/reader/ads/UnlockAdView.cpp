/*
 * Lays out a centred white rounded card over a half-transparent black layer. The card holds an
 * image band, a wrapping hint, a rounded confirm area in the theme colour, and a close button. The
 * constructor creates the widgets, setup styles them once, and resizeEvent alone positions them.
 * resizeEvent runs on real resizes, on parent resizes seen through the filter that cover installs,
 * and when setTopOfLbHint is called.
 */
#include "ReaderMoxSDK/reader/ads/UnlockAdView.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include <QEvent>
#include <QLabel>

namespace moxsdk {

namespace {

// The card keeps this fixed size whatever the parent's size, and is centred in it.
constexpr int kCardWidth = 290;
constexpr int kCardHeight = 260;
// With a corner radius of 22, half this height, the confirm area gets fully rounded ends.
constexpr int kConfirmHeight = 44;
// This padding applies at the card's sides and bottom, and below the hint's top offset.
constexpr int kPadding = 24;

} // namespace

UnlockAdView::UnlockAdView(QWidget* parent)
    : BaseView(parent)
    , m_containerView(new QWidget(this))
    , m_ivBg(new QLabel(m_containerView))
    , m_lbHint(new AttributedLabel(m_containerView))
    , m_containerConfirmView(new QWidget(m_containerView))
    , m_lbButtonTitle(new QLabel(m_containerConfirmView))
    , m_btnClose(new Button(m_containerView))
    , m_btnConfirm(new Button(m_containerConfirmView))
{
}

void UnlockAdView::setup()
{
    setAutoFillBackground(true);
    QPalette dim = palette();
    dim.setColor(QPalette::Window, QColor(0, 0, 0, 128));
    setPalette(dim);

    m_containerView->setAutoFillBackground(true);
    QPalette card = m_containerView->palette();
    card.setColor(QPalette::Window, Qt::white);
    m_containerView->setPalette(card);
    ViewLayer::setCornerRadius(m_containerView, 12);

    m_ivBg->setScaledContents(true);
    m_ivBg->setPixmap(SDKImageLoader::image(QStringLiteral("reader_unlock_bg"), QSize(kCardWidth, 110)));
    m_lbHint->setNumberOfLines(0);
    m_lbHint->setLineBreakMode(AttributedLabel::LineBreakMode::WordWrap);
    m_lbHint->setFont(systemFont(15));
    m_lbHint->setTextColor(kColor4A);

    m_containerConfirmView->setAutoFillBackground(true);
    QPalette confirm = m_containerConfirmView->palette();
    confirm.setColor(QPalette::Window, kColorTheme);
    m_containerConfirmView->setPalette(confirm);
    ViewLayer::setCornerRadius(m_containerConfirmView, 22);
    m_lbButtonTitle->setAlignment(Qt::AlignCenter);
    m_lbButtonTitle->setFont(systemFont(16));
    m_lbButtonTitle->setStyleSheet(QStringLiteral("color: white"));

    m_btnClose->setImage(imageWithColor(SDKImageLoader::image(QStringLiteral("reader_ad_close"), QSize(18, 18)), QColor(155, 155, 155)));
    // The title label and the confirm button share the same rectangle, so the button is raised to
    // take the taps.
    m_btnConfirm->raise();
}

void UnlockAdView::setTopOfLbHint(int top)
{
    m_topOfLbHint = top;
    resizeEvent(nullptr);
}

// If called again with another parent, the old parent keeps the filter, but eventFilter only
// reacts to the current parent.
void UnlockAdView::cover(QWidget* parent)
{
    setParent(parent);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    raise();
    show();
}

bool UnlockAdView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return BaseView::eventFilter(watched, event);
}

void UnlockAdView::resizeEvent(QResizeEvent*)
{
    m_containerView->setGeometry((width() - kCardWidth) / 2, (height() - kCardHeight) / 2, kCardWidth, kCardHeight);
    m_ivBg->setGeometry(0, 0, kCardWidth, 110);
    // With the default top of 120, the hint starts at 144. The confirm area starts at 260 − 24 −
    // 44 = 192, so the hint is 242 × 40.
    const int hintTop = m_topOfLbHint + kPadding;
    const int confirmTop = kCardHeight - kPadding - kConfirmHeight;
    m_lbHint->setGeometry(kPadding, hintTop, kCardWidth - 2 * kPadding, confirmTop - hintTop - 8);
    m_containerConfirmView->setGeometry(kPadding, confirmTop, kCardWidth - 2 * kPadding, kConfirmHeight);
    m_lbButtonTitle->setGeometry(m_containerConfirmView->rect());
    m_btnConfirm->setGeometry(m_containerConfirmView->rect());
    // This leaves 4 px at the top and right (250 + 36 = 286). Raising it keeps it above the image
    // band and the hint.
    m_btnClose->setGeometry(kCardWidth - 40, 4, 36, 36);
    m_btnClose->raise();
}

} // namespace moxsdk
