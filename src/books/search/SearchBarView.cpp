/*
 * Draws the search page's title bar as a grey rounded box with the search icon at its left and the
 * supplied text field filling the rest. The constructor makes the field a child of the bar.
 * resizeEvent places both parts, and paintEvent fills the box.
 */
#include "ReaderMoxSDK/books/search/SearchBarView.h"

#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include <QPainter>

namespace moxsdk {

namespace {

constexpr int kHeight = 30;
const QColor kBoxColor(238, 238, 238);

} // namespace

SearchBarView::SearchBarView(TextField* textField, QWidget* parent)
    : QWidget(parent)
    , m_icon(new ImageView(this))
    , m_textField(textField)
{
    // The icon uses the same image that resizeEvent measures to size it.
    m_icon->setImage(SDKImageLoader::image(QStringLiteral("mox_search_icon")).toImage());
    m_icon->setContentMode(ImageView::ContentMode::AspectFit);
    m_textField->setParent(this);
}

QSize SearchBarView::sizeHint() const
{
    // The bar is 100 narrower than the screen and 30 high.
    return QSize(int(kScreenWidth()) - 100, kHeight);
}

void SearchBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBoxColor);
    // A radius of half the height gives round ends: a 30-high bar gets a radius of 15.
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
}

void SearchBarView::resizeEvent(QResizeEvent*)
{
    // Uses the image's device-independent size, so the icon keeps its logical size on high-density
    // screens.
    const QSize icon = SDKImageLoader::image(QStringLiteral("mox_search_icon")).deviceIndependentSize().toSize();
    m_icon->setGeometry(10, (height() - icon.height()) / 2, icon.width(), icon.height());
    const int left = 30;
    // The field starts at x 30, right of the icon, and max keeps its width from going negative on
    // a very narrow bar.
    m_textField->setGeometry(left, 0, std::max(0, width() - left), height());
}

} // namespace moxsdk
