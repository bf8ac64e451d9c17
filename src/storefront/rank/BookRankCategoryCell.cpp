/*
 * Draws one billboard row: a name label over a full-size container whose style-sheet background
 * marks the choice, plus a thin marker on the left edge. The constructor runs setChosen(false), so
 * a new cell starts with the plain look. On reuse, setChosen and setBillBoard rewrite independent
 * parts and can be called in either order.
 */
#include "ReaderMoxSDK/storefront/rank/BookRankCategoryCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

BookRankCategoryCell::BookRankCategoryCell(QWidget* parent)
    : TableViewCell(parent)
    , m_ivIcon(new ImageView(contentView()))
    , m_containerView(new QWidget(contentView()))
    , m_lbRank(StoreFrontStyle::label(m_containerView, 12, kColor4A))
{
    m_containerView->setObjectName(QStringLiteral("containerView"));
    m_containerView->setAttribute(Qt::WA_StyledBackground);
    m_lbRank->setObjectName(QStringLiteral("lbRank"));
    m_lbRank->setAlignment(Qt::AlignCenter);
    m_ivIcon->setObjectName(QStringLiteral("ivIcon"));
    m_ivIcon->setImage(SDKImageLoader::image(QStringLiteral("mox_rank_selected")).toImage());
    // The marker is created before the container, which would otherwise be stacked above it and
    // hide it.
    m_ivIcon->raise();
    setChosen(false);
}

void BookRankCategoryCell::setBillBoard(const BillBoard& billBoard)
{
    m_billBoard = billBoard;
    m_lbRank->setText(billBoard.billboardName);
}

void BookRankCategoryCell::setChosen(bool chosen)
{
    m_chosen = chosen;
    m_ivIcon->setVisible(chosen);
    // The bold font comes from the same flag that shows the marker, so the marker and the bold
    // font always change together.
    m_lbRank->setFont(StoreFrontStyle::font(12, chosen));
    // A style sheet: the lists paint their cells' backgrounds from the style.
    m_containerView->setStyleSheet(
        QStringLiteral("background: %1;").arg((chosen ? kColorF7 : QColor(Qt::white)).name()));
}

void BookRankCategoryCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    m_containerView->setGeometry(contentView()->rect());
    m_lbRank->setGeometry(m_containerView->rect());
    // This is a 4 × 16 marker on the left edge, centred vertically; in a 54-high row its y is (54
    // − 16) / 2 = 19.
    m_ivIcon->setGeometry(0, (contentView()->height() - 16) / 2, 4, 16);
}

} // namespace moxsdk
