/*
 * Lays out one history or suggestion row: an icon, a label and a delete button. All three sit in
 * the row's content view. The delete button starts hidden. A tap on it runs the delHistory
 * callback, which the owner sets.
 */
#include "ReaderMoxSDK/books/search/SearchSuggestCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

namespace {

constexpr int kIconSize = 16;
constexpr int kDeleteSize = 40;

} // namespace

SearchSuggestCell::SearchSuggestCell(QWidget* parent)
    : TableViewCell(parent)
    , m_ivIcon(new ImageView(contentView()))
    , m_lbSearchText(new AttributedLabel(contentView()))
    , m_btnDel(new Button(contentView()))
{
    m_ivIcon->setObjectName(QStringLiteral("ivIcon"));
    // The image is fitted into the 16-pixel square with its aspect kept.
    m_ivIcon->setContentMode(ImageView::ContentMode::AspectFit);
    m_ivIcon->setImage(SDKImageLoader::image(QStringLiteral("mox_search_icon")).toImage());
    m_lbSearchText->setObjectName(QStringLiteral("lbSearchText"));
    m_lbSearchText->setFont(StoreFrontStyle::font(14));
    m_lbSearchText->setTextColor(kColor4A);
    m_btnDel->setObjectName(QStringLiteral("btnDel"));
    m_btnDel->setAccessibleName(QStringLiteral("删除"));
    m_btnDel->setImage(SDKImageLoader::image(QStringLiteral("mox_sdk_search_del")));
    // Stays hidden until a list shows it.
    m_btnDel->hide();
    // Passing this as the context ends the connection when the cell is destroyed.
    connect(m_btnDel, &Button::clicked, this, [this] { btnDidClicked(); });
}

void SearchSuggestCell::btnDidClicked()
{
    // An unset callback makes the tap do nothing.
    if (delHistory)
        delHistory();
}

void SearchSuggestCell::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so the content view already has its new size when it is measured
    // below.
    TableViewCell::resizeEvent(event);
    const QWidget* content = contentView();
    const int h = content->height();
    m_ivIcon->setGeometry(15, (h - kIconSize) / 2, kIconSize, kIconSize);
    // The button is placed 5 from the right edge and centred vertically.
    m_btnDel->setGeometry(content->width() - kDeleteSize - 5, (h - kDeleteSize) / 2, kDeleteSize, kDeleteSize);
    const int left = 15 + kIconSize + 10;
    // In a 375 by 50 content view, the icon sits at (15, 17) and the button at (330, 5). The text
    // runs from x 41 with width 284, ending 5 before the button.
    m_lbSearchText->setGeometry(left, 0, std::max(0, content->width() - left - kDeleteSize - 10), h);
}

} // namespace moxsdk
