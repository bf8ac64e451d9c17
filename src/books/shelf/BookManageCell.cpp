/*
 * A batch-manage row: a 45 × 60 rounded cover on the left, with the name above "author·category"
 * on the right. Stretches above and below keep the two labels centred vertically. setBookShelf
 * stores the model it is given, and it fills the labels and cover only when a model is present.
 */
#include "ReaderMoxSDK/books/shelf/BookManageCell.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

// The same inset is used on the left and right of the row.
constexpr int kMargin = 15;

} // namespace

BookManageCell::BookManageCell(QWidget* parent)
    : TableViewCell(parent)
    , m_lbBookName(new QLabel(contentView()))
    , m_lbAuthorName(new QLabel(contentView()))
    , m_ivCover(new ImageView(contentView()))
{
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbBookName->setFont(systemFont(16));
    m_lbBookName->setStyleSheet(QStringLiteral("color: #333333;"));
    m_lbAuthorName->setObjectName(QStringLiteral("lbAuthorName"));
    m_lbAuthorName->setFont(systemFont(13));
    m_lbAuthorName->setStyleSheet(QStringLiteral("color: #999999;"));
    m_ivCover->setObjectName(QStringLiteral("ivCover"));
    m_ivCover->setCornerRadius(4);
    m_ivCover->setContentMode(ImageView::ContentMode::AspectFill);
    m_ivCover->setFixedSize(45, 60);
    setTintColor(kColorTheme);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    // Matching stretches above and below the labels centre them vertically.
    texts->addStretch();
    texts->addWidget(m_lbBookName);
    texts->addWidget(m_lbAuthorName);
    texts->addStretch();
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(kMargin, 0, kMargin, 0);
    row->setSpacing(12);
    row->addWidget(m_ivCover, 0, Qt::AlignVCenter);
    // With stretch 1, the text column takes all width left after the cover.
    row->addLayout(texts, 1);
}

void BookManageCell::setBookShelf(const std::optional<BookShelfDBModel>& bookShelf)
{
    m_bookShelf = bookShelf;
    // For nullopt the model is stored, but the labels and cover keep whatever they showed before.
    if (!bookShelf)
        return;
    m_lbBookName->setText(bookShelf->bookName);
    // The pen name and category are joined with a middle dot, so "A" and "B" give "A·B", and an
    // empty pen name gives "·B".
    m_lbAuthorName->setText(bookShelf->authorPenname + QStringLiteral("\u00B7") + bookShelf->categoryName);
    m_ivCover->setImageUrl(QUrl(bookShelf->coverImageUrl),
        SDKImageLoader::image(QStringLiteral("mox_sdk_default"), QSize(90, 120)).toImage(), ImageView::Transition::Fade);
}

} // namespace moxsdk
