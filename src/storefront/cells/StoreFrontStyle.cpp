/*
 * Builds the store front's shared widgets: fonts from the system font, labels coloured through
 * their palette, cover views that crop to fill with rounded corners, and cover loading with a
 * fade. Each factory parents the widget it creates, so the parent deletes it.
 */
#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include <QLabel>
#include <QUrl>

namespace moxsdk {

namespace StoreFrontStyle {

QFont font(qreal pointSize, bool bold)
{
    QFont font = systemFont(pointSize);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, qreal pointSize, const QColor& color, bool bold)
{
    auto* label = new QLabel(parent);
    label->setFont(font(pointSize, bold));
    QPalette palette = label->palette();
    // WindowText is the palette role QLabel draws its text with, so this sets the text colour
    // without a style sheet.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

void setBackground(QWidget* view, const QColor& color)
{
    // Without autoFillBackground the Window colour is not painted. Base is set too, for widgets
    // that paint their content with that role.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    view->setPalette(palette);
}

ImageView* cover(QWidget* parent, qreal cornerRadius)
{
    auto* view = new ImageView(parent);
    view->setContentMode(ImageView::ContentMode::AspectFill);
    view->setCornerRadius(cornerRadius);
    return view;
}

void loadCover(ImageView* view, const QString& address, const QString& placeholder)
{
    // The placeholder name is resolved through SDKImageLoader and converted to a QImage before the
    // URL load starts, so the placeholder is ready while the image loads.
    view->setImageUrl(QUrl(address), SDKImageLoader::image(placeholder).toImage(), ImageView::Transition::Fade);
}

} // namespace StoreFrontStyle

} // namespace moxsdk
