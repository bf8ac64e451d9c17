#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace moxsdk {

class ImageView;

// The look the store front's cells share.
namespace StoreFrontStyle {

// A cover's height over its width.
inline constexpr qreal kCoverRatio = 97.0 / 74.0;

QFont font(qreal pointSize, bool bold = false);
QLabel* label(QWidget* parent, qreal pointSize, const QColor& color, bool bold = false);
// Fills the view's background with the colour.
void setBackground(QWidget* view, const QColor& color);
// A cover image view with rounded corners, cropping to fill.
ImageView* cover(QWidget* parent, qreal cornerRadius = 4);
// Loads a cover from the service with the kit's placeholder and a fade.
void loadCover(ImageView* view, const QString& address, const QString& placeholder = QStringLiteral("mox_sdk_default"));

} // namespace StoreFrontStyle

} // namespace moxsdk
