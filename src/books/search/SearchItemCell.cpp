/*
 * Lays out a ranked book row: a coloured badge showing the 1-based rank, then the book name. Each
 * rank's colour comes from a fixed pool that repeats. setIdx updates the badge text and colour
 * together, and setBkModel sets the name and the analytics model.
 */
#include "ReaderMoxSDK/books/search/SearchItemCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/HexColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include <QLabel>

namespace moxsdk {

namespace {

constexpr int kBadgeSize = 16;

} // namespace

SearchItemCell::SearchItemCell(QWidget* parent)
    : ReusableView(parent)
    , m_lbIdx(StoreFrontStyle::label(this, 11, Qt::white, true))
    , m_lbBookName(StoreFrontStyle::label(this, 14, kColor4A))
{
    m_lbIdx->setObjectName(QStringLiteral("lbIdx"));
    m_lbIdx->setAlignment(Qt::AlignCenter);
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    // The badge shows rank 1 in the first pool colour before any index is given.
    setIdx(0);
}

const QStringList& SearchItemCell::colorPool()
{
    static const QStringList pool { QStringLiteral("0xE6564B"), QStringLiteral("0xF09354"), QStringLiteral("0xF3BD54"),
        QStringLiteral("0xD8BEAC"), QStringLiteral("0xD8BEAC"), QStringLiteral("0xD8BEAC") };
    return pool;
}

QColor SearchItemCell::badgeColor(int idx)
{
    const int count = int(colorPool().size());
    // Adding count before the second modulo also maps negative indexes into the pool. Index 7
    // gives 1, and index -1 gives 5.
    return colorFromHexString(colorPool().at(((idx % count) + count) % count));
}

void SearchItemCell::setIdx(int idx)
{
    m_idx = idx;
    m_lbIdx->setText(QString::number(idx + 1));
    // The badge colour is set through a style sheet, along with white text and rounded corners.
    m_lbIdx->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 3px; }")
                               .arg(badgeColor(idx).name()));
}

void SearchItemCell::setBkModel(const BookListModel& bkModel)
{
    m_bkModel = bkModel;
    BookAnalytics::setStatBookModel(this, bkModel);
    m_lbBookName->setText(bkModel.bookName);
}

void SearchItemCell::resizeEvent(QResizeEvent*)
{
    // The 16-pixel badge is centred vertically at the left edge.
    m_lbIdx->setGeometry(0, (height() - kBadgeSize) / 2, kBadgeSize, kBadgeSize);
    const int left = kBadgeSize + 8;
    // The name starts 8 after the badge and stops 8 before the right edge.
    m_lbBookName->setGeometry(left, 0, std::max(0, width() - left - 8), height());
}

} // namespace moxsdk
