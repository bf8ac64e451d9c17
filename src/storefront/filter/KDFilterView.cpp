/*
 * Builds a filter panel whose top group is either a row of status pills or, after setCategorys, a
 * four-column grid of sub-category chips, with a row of word-count pills and a confirm button
 * below. Each pill group keeps at most one chosen button, and tapping the chosen one clears it.
 * The panel is the data source and delegate of its own grid, and it tracks the chosen chip both by
 * index and by model. Confirming turns the choices into 1-based indices (0 for none) plus a
 * category id and passes them to sureBlock. resizeEvent places everything below the top group from
 * that group's clamped height, which setCategorys recomputes.
 */
#include "ReaderMoxSDK/storefront/filter/KDFilterView.h"

#include "ReaderMoxSDK/storefront/filter/FilterItemCell.h"
#include "ReaderMoxSDK/storefront/filter/FilterStyle.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QLabel>

#include <cmath>

namespace moxsdk {

namespace {

// Status buttons in the order the list reads them: 1 finished, 2 serializing.
const char* const kStatusTitles[] = { "已完结", "连载中" };
// Word-count buttons in the order of the list's four ranges (the service
// counts in units of 10,000 words).
const char* const kWordCountTitles[] = { "30万字以下", "30-100万字", "100-200万字", "200万字以上" };

// These are the outer margin on both sides of every group and the gap between neighbouring pills;
// pillWidth and resizeEvent both build on them.
constexpr int kSide = 20;
constexpr int kPillSpacing = 15;

} // namespace

KDFilterView::KDFilterView(QWidget* parent)
    : QWidget(parent)
    , m_btnSure(new Button(this))
    , m_categoryCv(new CollectionView(CollectionView::ScrollDirection::Vertical, this))
    , m_lbUpdate(new QLabel(QStringLiteral("状态"), this))
    , m_stackView(new QWidget(this))
    , m_lbWordCount(new QLabel(QStringLiteral("字数"), this))
{
    setObjectName(QStringLiteral("KDFilterView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    for (QLabel* title : { m_lbUpdate, m_lbWordCount }) {
        title->setFont(FilterStyle::font(15, true));
        QPalette text = title->palette();
        text.setColor(QPalette::WindowText, kColor4A);
        title->setPalette(text);
    }
    m_lbUpdate->setObjectName(QStringLiteral("lbUpdate"));
    m_stackView->setObjectName(QStringLiteral("stackView"));
    // Status pills are children of m_stackView, so setCategorys can hide the whole status row with
    // one call, and resizeEvent places them relative to that container.
    for (const char* title : kStatusTitles) {
        Button* button = makeChoiceButton(QString::fromUtf8(title), m_stackView);
        button->setTapHandler([this](Button* tapped) { chooseBookStatus(tapped); });
        m_bookStatusArray.append(button);
    }
    for (const char* title : kWordCountTitles) {
        // Word-count pills are children of the panel itself and stay visible in both modes; their
        // longer titles get a 12-point font instead of makeChoiceButton's 13.
        Button* button = makeChoiceButton(QString::fromUtf8(title), this);
        button->setFont(FilterStyle::font(12));
        button->setTapHandler([this](Button* tapped) { chooseWordCount(tapped); });
        m_bookWorkCountArray.append(button);
    }
    m_btnSure->setObjectName(QStringLiteral("btnSure"));
    m_btnSure->setTitle(QStringLiteral("确定"));
    m_btnSure->setTitleColor(Qt::white);
    m_btnSure->setFont(FilterStyle::font(16, true));
    m_btnSure->setBackgroundColor(kColorTheme);
    m_btnSure->setCornerRadius(24);
    m_btnSure->setTapHandler([this](Button*) { btnDidClicked(); });

    m_categoryCv->setObjectName(QStringLiteral("categoryCv"));
    m_categoryCv->setFrameShape(QFrame::NoFrame);
    m_categoryCv->viewport()->setAutoFillBackground(false);
    // The chip grid stays hidden until setCategorys switches the top group to it.
    m_categoryCv->hide();
    m_categoryCv->registerClass<FilterItemCell>();
    // The cell class must be registered before cellForItem dequeues it; the panel answers the
    // grid's layout and selection questions itself.
    m_categoryCv->setDataSource(this);
    m_categoryCv->setDelegate(this);
}

Button* KDFilterView::makeChoiceButton(const QString& title, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setFont(FilterStyle::font(13));
    button->setCornerRadius(FilterStyle::kPillRadius);
    FilterStyle::paintChoice(button, false);
    return button;
}

// Keeps at most one status pill chosen: tapping another pill repaints the old one plain and the
// new one chosen. m_btnStatus is a QPointer, so a deleted pill reads as no choice.
void KDFilterView::chooseBookStatus(Button* button)
{
    // Tapping the chosen status clears it: the list goes back to all books.
    if (button == m_btnStatus) {
        FilterStyle::paintChoice(button, false);
        m_btnStatus = nullptr;
        return;
    }
    if (m_btnStatus)
        FilterStyle::paintChoice(m_btnStatus, false);
    m_btnStatus = button;
    FilterStyle::paintChoice(button, true);
}

// This is the same single-choice toggle for the word-count group; tapping 30-100万字 twice leaves
// nothing chosen, and btnDidClicked then reports 0.
void KDFilterView::chooseWordCount(Button* button)
{
    if (button == m_btnWordCount) {
        FilterStyle::paintChoice(button, false);
        m_btnWordCount = nullptr;
        return;
    }
    if (m_btnWordCount)
        FilterStyle::paintChoice(m_btnWordCount, false);
    m_btnWordCount = button;
    FilterStyle::paintChoice(button, true);
}

void KDFilterView::btnDidClicked()
{
    // No choice maps to 0 and a chosen pill to its position plus one, so the second word-count
    // pill (30-100万字) reports 2.
    const auto indexIn = [](const QList<Button*>& group, Button* chosen) {
        if (!chosen)
            return 0;
        const qsizetype at = group.indexOf(chosen);
        return at < 0 ? 1 : int(at) + 1;
    };
    const int status = indexIn(m_bookStatusArray, m_btnStatus);
    const int wordCount = indexIn(m_bookWorkCountArray, m_btnWordCount);
    // With 全部 chosen, or with no chips at all, the reported id is 0.
    const qint64 categoryId = m_booklist ? m_booklist->id : 0;
    if (sureBlock)
        sureBlock(status, categoryId, wordCount);
}

// The rows are the sub-categories plus the 全部 chip, rounded up to fours and stacked under the
// title. For 6 sub-categories that is 7 chips, (6 + 1 + 3) / 4 = 2 rows, and 2 × 48 + 50 = 146. An
// empty list still takes one row, giving 98.
int KDFilterView::chipTopHeight(qsizetype categoryCount)
{
    const int rows = int((categoryCount + 1 + 3) / 4);
    return kChipHeight * rows + kTopTitleHeight;
}

// With no count the height is 90 + 220 = 310; with six sub-categories it is 146 + 220 = 366.
int KDFilterView::panelHeight(std::optional<qsizetype> categoryCount)
{
    return (categoryCount ? chipTopHeight(*categoryCount) : kStatusTopHeight) + kBelowTopHeight;
}

void KDFilterView::setCategorys(const QList<BookListModel>& categorys)
{
    m_categorys = categorys;
    m_lbUpdate->setText(QStringLiteral("分类"));
    m_stackView->hide();
    m_categoryCv->show();
    m_constraintHeightOfTopView = chipTopHeight(categorys.size());
    MOX_PRINT(QStringLiteral("height >>>>>>> ==== ") + QString::number(m_constraintHeightOfTopView));
    m_selectedIndex = 0;
    // m_booklist is cleared first, so if the former choice's id is not in the new list the
    // selection stays on 全部 with no model. If it is found, the index is shifted by one for the 全部
    // chip and the model from the new list is stored.
    if (const std::optional<BookListModel> chosen = std::exchange(m_booklist, std::nullopt)) {
        for (qsizetype i = 0; i < categorys.size(); ++i) {
            if (categorys.at(i).id == chosen->id) {
                m_selectedIndex = int(i) + 1;
                m_booklist = categorys.at(i);
                break;
            }
        }
    }
    // A hidden panel lays its chips out when it shows.
    if (isVisible())
        m_categoryCv->reloadData();
    // Lays the panel out again at once for the new top height; resizeEvent ignores its argument,
    // so passing null is enough.
    resizeEvent(nullptr);
}

void KDFilterView::showEvent(QShowEvent*)
{
    // The grid was laid out for a hidden panel; lay it out for what shows.
    m_categoryCv->reloadData();
}

// Fits four pills and three gaps across the screen width minus both margins, measured from the
// screen rather than this widget. A 375-wide screen gives (375 − 40 − 45) / 4 = 72.5.
qreal KDFilterView::pillWidth()
{
    return (kScreenWidth() - 2 * kSide - 3 * kPillSpacing) / 4;
}

void KDFilterView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    // The top group gives up height first: its chips scroll when the panel
    // is shorter than the whole.
    const int top = std::max(kTopTitleHeight + kChipHeight, std::min(m_constraintHeightOfTopView, height() - kBelowTopHeight));
    // Everything below is placed from top. For example, chips asking for 146 in a 300-high panel
    // get min(146, 300 − 220) = 80, which is raised to the one-row floor of 98, so the grid
    // scrolls.
    m_lbUpdate->setGeometry(kSide, 16, w - 2 * kSide, 22);
    const qreal pill = pillWidth();
    m_stackView->setGeometry(kSide, kTopTitleHeight, w - 2 * kSide, FilterStyle::kPillHeight);
    for (int i = 0; i < m_bookStatusArray.size(); ++i)
        m_bookStatusArray.at(i)->setGeometry(qRound(i * (pill + kPillSpacing)), 0, qRound(pill), FilterStyle::kPillHeight);
    // The grid reaches 4 past each margin and starts 8 above the title line, matching the widened
    // width that sizeForItem divides into four. Its height is whatever top leaves after the title.
    m_categoryCv->setGeometry(kSide - 4, kTopTitleHeight - 8, w - 2 * kSide + 8, top - kTopTitleHeight);
    m_lbWordCount->setGeometry(kSide, top + 10, w - 2 * kSide, 22);
    for (int i = 0; i < m_bookWorkCountArray.size(); ++i) {
        m_bookWorkCountArray.at(i)->setGeometry(
            kSide + qRound(i * (pill + kPillSpacing)), top + 46, qRound(pill), FilterStyle::kPillHeight);
    }
    // The 48-high confirm button ends 44 above the bottom of the lower group, so its y is top +
    // 220 − 92 = top + 128.
    m_btnSure->setGeometry(kSide, top + kBelowTopHeight - 48 - 44, w - 2 * kSide, 48);
}

// Rounds the chip count up to whole rows of four, so 7 chips give 8 places; the extra places are
// padding that cellForItem leaves empty.
int KDFilterView::numberOfItems(CollectionView*, int)
{
    return (chipCount() + 3) / 4 * 4;
}

ReusableView* KDFilterView::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    const int item = indexPath.item();
    if (item >= chipCount())
        return nullptr;
    auto* cell = collectionView->dequeueReusableView<FilterItemCell>();
    // Chip 0 is 全部; chip n shows sub-category n − 1.
    cell->lbCategory()->setText(item == 0 ? QStringLiteral("全部") : m_categorys.value(item - 1).name);
    // The highlight follows m_selectedIndex, so didSelectItem and setCategorys only need to reload
    // the grid.
    cell->setChosen(item == m_selectedIndex);
    return cell;
}

// On a 375-wide screen this is floor((375 − 40 + 8) / 4) = floor(85.75) = 85; flooring keeps four
// chips within one row.
QSizeF KDFilterView::sizeForItem(CollectionView*, const IndexPath&)
{
    // Four chips to a row across the grid, which reaches 4 points past the
    // panel's margins on each side.
    return QSizeF(std::floor((kScreenWidth() - 2 * kSide + 8) / 4), kChipHeight);
}

QMarginsF KDFilterView::insetForSection(CollectionView*, int)
{
    return {};
}

// Zero insets, spacing, header and footer let four floored chip widths share a row with no gaps.
qreal KDFilterView::minimumLineSpacing(CollectionView*, int)
{
    return 0;
}

qreal KDFilterView::minimumInteritemSpacing(CollectionView*, int)
{
    return 0;
}

QSizeF KDFilterView::referenceSizeForHeader(CollectionView*, int)
{
    return {};
}

QSizeF KDFilterView::referenceSizeForFooter(CollectionView*, int)
{
    return {};
}

void KDFilterView::didSelectItem(CollectionView*, const IndexPath& indexPath)
{
    const int item = indexPath.item();
    // Taps on padding places are ignored.
    if (item < 0 || item >= chipCount())
        return;
    m_selectedIndex = item;
    // Choosing 全部 clears the model, so btnDidClicked reports id 0; any other chip stores a copy of
    // its sub-category.
    m_booklist = item == 0 ? std::nullopt : std::optional<BookListModel>(m_categorys.at(item - 1));
    m_categoryCv->reloadData();
}

} // namespace moxsdk
