/*
 * A filter chip: a centred label whose colours come from FilterStyle::paintChoice. It is painted
 * unchosen at construction and repainted on each setChosen.
 */
#include "ReaderMoxSDK/storefront/filter/FilterItemCell.h"

#include "ReaderMoxSDK/storefront/filter/FilterStyle.h"

#include <QLabel>

namespace moxsdk {

FilterItemCell::FilterItemCell(QWidget* parent)
    : ReusableView(parent)
    , m_lbCategory(new QLabel(this))
{
    m_lbCategory->setObjectName(QStringLiteral("lbCategory"));
    m_lbCategory->setAlignment(Qt::AlignCenter);
    m_lbCategory->setFont(FilterStyle::font(13));
    // Paints the unchosen look up front, so a new cell never shows an unstyled label.
    setChosen(false);
}

void FilterItemCell::setChosen(bool chosen)
{
    m_chosen = chosen;
    FilterStyle::paintChoice(m_lbCategory, chosen);
}

void FilterItemCell::resizeEvent(QResizeEvent*)
{
    // A pill of the buttons' height, centred in the row.
    const int pill = FilterStyle::kPillHeight;
    // In a 50-high cell the 32-high pill sits at y 9, inset 4 on each side. The max keeps the
    // width non-negative in a narrow cell.
    m_lbCategory->setGeometry(4, (height() - pill) / 2, std::max(0, width() - 8), pill);
}

} // namespace moxsdk
