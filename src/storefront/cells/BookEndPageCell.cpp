/*
 * The end-of-book banner: a fixed bold title and a grey subtitle, centred and stacked by a
 * vertical layout. Nothing is set on it after construction.
 */
#include "ReaderMoxSDK/storefront/cells/BookEndPageCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

BookEndPageCell::BookEndPageCell(QWidget* parent)
    : ReusableView(parent)
{
    // The layout takes the cell as its parent and sizes both labels, which is why the cell needs
    // no resizeEvent. The margins are 12 above and below, with 6 between the labels.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(6);
    QLabel* title = StoreFrontStyle::label(this, 18, kColor4A, true);
    title->setText(QStringLiteral("全书完"));
    QLabel* subtitle = StoreFrontStyle::label(this, 13, kColor9B);
    subtitle->setText(QStringLiteral("感谢阅读，看看下面这些好书吧"));
    for (QLabel* label : { title, subtitle }) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
}

} // namespace moxsdk
