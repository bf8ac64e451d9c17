/*
 * Lays out one search book tile: a cover on the left, with the name and category stacked to its
 * right. setBkModel fills the parts from a BookListModel and tags the tile with it for analytics.
 * resizeEvent sizes everything from the tile's height.
 */
#include "ReaderMoxSDK/books/search/SearchBookHorizonCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>

namespace moxsdk {

SearchBookHorizonCell::SearchBookHorizonCell(QWidget* parent)
    : ReusableView(parent)
    , m_ivCover(StoreFrontStyle::cover(this, 3))
    , m_lbBookName(StoreFrontStyle::label(this, 14, kColor4A, true))
    , m_lbCategory(StoreFrontStyle::label(this, 12, kColor9B))
{
    // Object names let findChild and style sheets address each part.
    m_ivCover->setObjectName(QStringLiteral("ivCover"));
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbCategory->setObjectName(QStringLiteral("lbCategory"));
}

void SearchBookHorizonCell::setBkModel(const BookListModel& bkModel)
{
    m_bkModel = bkModel;
    BookAnalytics::setStatBookModel(this, bkModel);
    m_lbBookName->setText(bkModel.bookName);
    m_lbCategory->setText(bkModel.categoryName);
    // The cover is loaded from the model's URL, after the texts are set.
    StoreFrontStyle::loadCover(m_ivCover, bkModel.coverImageUrl);
}

void SearchBookHorizonCell::resizeEvent(QResizeEvent*)
{
    // Takes 8 off the top and 8 off the bottom, kept at zero or more, with a 3:4 cover. A tile 96
    // high gets an 80 by 60 cover, and its text starts at x 70.
    const int coverHeight = std::max(0, height() - 16);
    const int coverWidth = coverHeight * 3 / 4;
    m_ivCover->setGeometry(0, 8, coverWidth, coverHeight);
    const int left = coverWidth + 10;
    const int textWidth = std::max(0, width() - left - 8);
    // The name ends 2 above the cover's middle and the category starts 2 below it. With a cover 80
    // high, the name spans y 26 to 46 and the category starts at 50.
    m_lbBookName->setGeometry(left, 8 + coverHeight / 2 - 22, textWidth, 20);
    m_lbCategory->setGeometry(left, 8 + coverHeight / 2 + 2, textWidth, 18);
}

} // namespace moxsdk
