/*
 * Draws one sub-category tile: a cover image filling the top of a rounded container, with a
 * centred one-line name on a 28-high strip below it. The controller sets the strip colour and then
 * the model. Only the resize handler places the children, so the split follows whatever size the
 * list gives the cell.
 */
#include "ReaderMoxSDK/storefront/category/BookCityCategoryCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

namespace {
constexpr int kTitleHeight = 28;
}

BookCityCategoryCell::BookCityCategoryCell(QWidget* parent)
    : ReusableView(parent)
    , m_containerView(new QWidget(this))
    , m_lbTitle(StoreFrontStyle::label(m_containerView, 12, kColor4A))
    , m_ivCover(StoreFrontStyle::cover(m_containerView, 3))
{
    m_containerView->setObjectName(QStringLiteral("containerView"));
    ViewLayer::setCornerRadius(m_containerView, 6);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_lbTitle->setAlignment(Qt::AlignCenter);
}

void BookCityCategoryCell::setBkModel(const BookListModel& bkModel)
{
    m_bkModel = bkModel;
    m_lbTitle->setText(bkModel.name);
    StoreFrontStyle::loadCover(m_ivCover, bkModel.imgPath);
}

void BookCityCategoryCell::setTitleBackground(const QColor& color)
{
    // A style sheet: the lists paint their cells' backgrounds from the style.
    m_lbTitle->setStyleSheet(QStringLiteral("background: %1; color: %2;").arg(color.name(), kColor4A.name()));
}

void BookCityCategoryCell::resizeEvent(QResizeEvent*)
{
    m_containerView->setGeometry(rect());
    // Clamped so that a cell shorter than the strip gets an empty cover and not a negative height;
    // a 108-high cell gets an 80-high cover.
    const int coverHeight = std::max(0, height() - kTitleHeight);
    m_ivCover->setGeometry(0, 0, width(), coverHeight);
    m_lbTitle->setGeometry(0, coverHeight, width(), kTitleHeight);
}

} // namespace moxsdk
