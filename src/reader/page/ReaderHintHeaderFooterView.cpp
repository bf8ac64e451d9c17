/*
 * Lays out and refreshes the page header/footer overlay. The constructors create the labels and
 * battery view. setup, run by BaseView::make, fixes the header centre, draws time and battery once
 * and starts the repeating refresh. render applies the tint and texts. Every change ends in
 * layoutBands, which puts the title in the header band and fills the footer band: battery at the
 * right inset, clock 5 px left of it, page label at the left inset.
 */
#include "ReaderMoxSDK/reader/page/ReaderHintHeaderFooterView.h"

#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"
#include "ReaderMoxSDK/reader/page/BatteryView.h"

#include "ReaderMoxSDK/platform/foundation/Battery.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include <QLabel>

namespace moxsdk {

namespace {

QLabel* makeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(systemFont(12));
    return label;
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Places a label with its own size, its vertical centre at `centerY`.
void placeLabel(QLabel* label, qreal x, qreal centerY)
{
    label->adjustSize();
    // A 16-high label centred at 40 lands at y=32.
    label->move(qRound(x), qRound(centerY - label->height() / 2.0));
}

} // namespace

ReaderHintHeaderFooterView::ReaderHintHeaderFooterView(Battery& battery, QWidget* parent)
    : BaseView(parent)
    , m_battery(battery)
    , m_titleLabel(makeLabel(this))
    , m_offsetLabel(makeLabel(this))
    , m_ivBattery(new BatteryView(QRectF(), this))
    , m_timeLabel(makeLabel(this))
{
}

// Uses the shared battery; the other constructor takes one explicitly.
ReaderHintHeaderFooterView::ReaderHintHeaderFooterView(QWidget* parent)
    : ReaderHintHeaderFooterView(Battery::shared(), parent)
{
}

void ReaderHintHeaderFooterView::setup()
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With a 20 px status bar and a 40 px header band, the title centres at y=40.
    m_titleCenterY = ScreenMetrics::current().statusBarHeight + QHReadConfig::readHeaderViewHeight() * 0.5;
    renderTimeAndBattery();
    m_refresh.start(kRefreshIntervalMs, [this] { renderTimeAndBattery(); });
}

void ReaderHintHeaderFooterView::render(
    const QColor& tintColor, const std::optional<QString>& title, const std::optional<QString>& offset)
{
    setTextColor(m_titleLabel, tintColor);
    setTextColor(m_offsetLabel, tintColor);
    setTextColor(m_timeLabel, tintColor);
    // The glyph is loaded and tinted anew on each render, and setGlyph resizes the battery view to
    // it.
    m_ivBattery->setGlyph(imageWithColor(SDKImageLoader::image(QStringLiteral("Battery")), tintColor));
    m_ivBattery->setFillColor(tintColor);
    m_titleLabel->setText(title.value_or(QString()));
    m_offsetLabel->setText(offset.value_or(QString()));
    layoutBands();
}

void ReaderHintHeaderFooterView::renderTimeAndBattery()
{
    // A 24-hour clock, such as "09:05".
    m_timeLabel->setText(Clock::current().currentDateTime().toString(QStringLiteral("HH:mm")));
    m_ivBattery->setLevel(m_battery.level());
    layoutBands();
}

void ReaderHintHeaderFooterView::resizeEvent(QResizeEvent* event)
{
    BaseView::resizeEvent(event);
    layoutBands();
}

void ReaderHintHeaderFooterView::layoutBands()
{
    const QMarginsF insets = QHReadConfig::contentInsets();
    placeLabel(m_titleLabel, insets.left(), m_titleCenterY);
    // Measured up from the bottom: an 800-high view with a 30-high footer band centres at 785.
    const qreal footerCenterY = height() - QHReadConfig::readFooterViewHeight() * 0.5;
    const QSize batterySize = m_ivBattery->sizeHint();
    m_ivBattery->setGeometry(qRound(width() - insets.right() - batterySize.width()),
        qRound(footerCenterY - batterySize.height() / 2.0), batterySize.width(), batterySize.height());
    // Sized first, since its x depends on its own width.
    m_timeLabel->adjustSize();
    placeLabel(m_timeLabel, m_ivBattery->x() - 5 - m_timeLabel->width(), footerCenterY);
    placeLabel(m_offsetLabel, insets.left(), footerCenterY);
}

} // namespace moxsdk
