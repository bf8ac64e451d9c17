/*
 * Factory functions for the look the detail page's cells share: a bold 17-point dark heading and a
 * 12×12 arrow icon. Both return labels without a parent, which the caller puts into its cell or
 * layout.
 */
#include "ReaderMoxSDK/books/detail/BookDetailCellStyle.h"

#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QLabel>

namespace moxsdk {

namespace BookDetailCellStyle {

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = systemFont(17);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #4A4A4A;"));
    // Taps fall through to the row under the label, so the whole row stays tappable.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* arrow(const QString& imageName)
{
    auto* label = new QLabel;
    label->setPixmap(SDKImageLoader::image(imageName, QSize(12, 12)));
    label->setFixedSize(12, 12);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace BookDetailCellStyle

} // namespace moxsdk
