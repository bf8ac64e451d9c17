/*
 * Builds and fills one billboard card. The constructor creates a header with the title, more
 * button and arrow. It also creates a body holding the first book with its cover and texts, two
 * name rows with badges, and three tap areas. setBooklist writes a billboard's texts, colours and
 * images into these widgets, and resizeEvent lays them out from the card's size. Book taps reach
 * btnDidClicked with tags 101 to 103, which map back to positions 0 to 2. The more button stores
 * the billboard as the rank selection before opening the rank screen, using bookType to pick the
 * route.
 */
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankItemCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/route/RouteTargetRank.h"
#include "ReaderMoxSDK/core/utils/HexColor.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/GradientView.h"

#include <QLabel>

namespace moxsdk {

namespace {

constexpr int kHeaderHeight = 44;
constexpr int kPadding = 12;
// Tags start here so that tag minus kFirstTag is the book's position in the billboard.
constexpr int kFirstTag = 101;

// Used for both the more button and the book areas; only the pointing cursor is set here.
Button* areaButton(QWidget* parent)
{
    auto* button = new Button(parent);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

BookCityRankItemCell::BookCityRankItemCell(QWidget* parent)
    : ReusableView(parent)
    , m_containerView(new QWidget(this))
    , m_containerTopView(new QWidget(m_containerView))
    , m_containerBottomView(new QWidget(m_containerView))
    , m_lbRank(StoreFrontStyle::label(m_containerTopView, 16, Qt::white, true))
    , m_ivCover(StoreFrontStyle::cover(m_containerBottomView))
    , m_lbFirstName(StoreFrontStyle::label(m_containerBottomView, 15, kColor4A, true))
    , m_lbFirstAuthor(StoreFrontStyle::label(m_containerBottomView, 12, kColor9B))
    , m_lbFirstIntro(StoreFrontStyle::label(m_containerBottomView, 12, kColor4A))
    , m_ivSecondBg(new ImageView(m_containerBottomView))
    , m_lbSecondName(StoreFrontStyle::label(m_containerBottomView, 14, kColor4A))
    , m_ivThirdBg(new ImageView(m_containerBottomView))
    , m_lbThirdName(StoreFrontStyle::label(m_containerBottomView, 14, kColor4A))
    , m_ivArrow(new ImageView(m_containerTopView))
    , m_btnMore(areaButton(m_containerTopView))
{
    m_containerView->setObjectName(QStringLiteral("containerView"));
    ViewLayer::setCornerRadius(m_containerView, 6);
    m_lbFirstIntro->setWordWrap(true);
    m_lbFirstIntro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ivArrow->setContentMode(ImageView::ContentMode::AspectFit);
    m_btnMore->setObjectName(QStringLiteral("btnMore"));
    m_btnMore->setTitle(QStringLiteral("更多"));
    m_btnMore->setTitleColor(Qt::white);
    m_btnMore->setFont(StoreFrontStyle::font(13));
    m_btnMore->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_btnMore, &Button::clicked, this, &BookCityRankItemCell::btnMoreAction);
    // Three areas are made: position 0 later covers the first book's block, and positions 1 and 2
    // cover the two name rows.
    for (int position = 0; position < 3; ++position) {
        Button* button = areaButton(m_containerBottomView);
        button->setTag(kFirstTag + position);
        // position is captured by value, so each lambda reports its own tag.
        connect(button, &Button::clicked, this, [this, position] { btnDidClicked(kFirstTag + position); });
        m_bookButtons.append(button);
    }
}

GradientView* BookCityRankItemCell::setGradualChangColor(const QRectF& frame, const QString& start, const QString& end)
{
    // The former gradient is deleted first. m_gradient is a QPointer, so if Qt has already deleted
    // it, it reads null and the delete does nothing.
    delete m_gradient;
    m_gradient = new GradientView(m_containerTopView);
    m_gradient->setObjectName(QStringLiteral("headerGradient"));
    m_gradient->setColors({ colorFromHexString(start), colorFromHexString(end) });
    m_gradient->setLocations({ 0, 1 });
    m_gradient->setStartPoint(QPointF(0, 0));
    m_gradient->setEndPoint(QPointF(1, 0));
    m_gradient->setGeometry(frame.toRect());
    // Lowered so the title, more button and arrow that share the header stay above it.
    m_gradient->lower();
    m_gradient->show();
    return m_gradient;
}

void BookCityRankItemCell::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    BookAnalytics::setStatModule(this, booklist.name);
    m_lbRank->setText(booklist.name);
    // value(0) gives a default-built model for an empty billboard, so the first book's fields are
    // filled from that instead of read out of range.
    const BookListModel first = booklist.items.value(0);
    StoreFrontStyle::loadCover(m_ivCover, first.coverImageUrl);
    m_lbFirstName->setText(first.bookName);
    m_lbFirstAuthor->setText(first.authorPenname);
    m_lbFirstIntro->setText(first.introduction);
    // A card reused for a shorter billboard shows no names of the former one.
    m_lbSecondName->setText(booklist.items.size() > 1 ? booklist.items.at(1).bookName : QString());
    m_lbThirdName->setText(booklist.items.size() > 2 ? booklist.items.at(2).bookName : QString());
    StoreFrontStyle::setBackground(m_containerBottomView, colorFromHexString(booklist.contentBg));
    // A single tinted badge image serves both name rows.
    const QPixmap badge = imageWithColor(SDKImageLoader::image(QStringLiteral("mox_sdk_rank")), colorFromHexString(booklist.numberBg));
    m_ivSecondBg->setImage(badge.toImage());
    m_ivThirdBg->setImage(badge.toImage());
    m_ivArrow->setImage(imageWithColor(SDKImageLoader::image(QStringLiteral("mox_sdk_arrow_right")), Qt::white).toImage());
    // The gradient takes the header's current rect, which may be empty before the first layout;
    // resizeEvent later sizes it to the header.
    setGradualChangColor(QRectF(m_containerTopView->rect()), booklist.topBarStart, booklist.topBarEnd);
}

void BookCityRankItemCell::btnDidClicked(int tag)
{
    // Tag 102 gives position 1. A position past the end of a shorter billboard is ignored.
    const int position = tag - kFirstTag;
    if (position < 0 || position >= m_booklist.items.size())
        return;
    const BookListModel& book = m_booklist.items.at(position);
    BookAnalytics::stat(this, nullptr, IndexPath { 0, position }, BookAnalytics::kClickBook, book);
    StoreFrontRouting::openBook(book.bookId, bookType, this);
}

void BookCityRankItemCell::btnMoreAction()
{
    // The selection is stored as "topLabelType,billboardId", for example "2,45", which
    // RankSelection later splits so that the rank screen opens on page 1.
    StoreFrontRouting::storeSelectedRank(QString::number(m_booklist.topLabelType), QString::number(m_booklist.targetBillboardId));
    // Inside the kit the card leads where the section header's "更多" does.
    if (bookType != BookCityType::bkHome) {
        StoreFrontRouting::openRankRoute();
        return;
    }
    // Only for bkHome does the card become the presenter before the rank target opens.
    StoreFrontRouting::adoptPresenter(this);
    RouteTargetRank().open(1);
}

void BookCityRankItemCell::resizeEvent(QResizeEvent*)
{
    m_containerView->setGeometry(rect());
    const int w = width();
    // The header is a fixed 44-tall strip across the card; the body takes the rest of the height,
    // never less than 0.
    m_containerTopView->setGeometry(0, 0, w, kHeaderHeight);
    if (m_gradient)
        m_gradient->setGeometry(m_containerTopView->rect());
    m_lbRank->setGeometry(kPadding, 0, w / 2, kHeaderHeight);
    // The more button is 52 wide and ends 12 from the right edge; the arrow sits inside its right
    // end.
    m_btnMore->setGeometry(w - 64, 0, 52, kHeaderHeight);
    m_ivArrow->setGeometry(w - 24, (kHeaderHeight - 12) / 2, 12, 12);
    m_containerBottomView->setGeometry(0, kHeaderHeight, w, std::max(0, height() - kHeaderHeight));

    const int bottom = m_containerBottomView->height();
    // The cover takes the body height left after 12 above, 10 below and two 32 rows. For example,
    // a body of 216 gives (216 - 96 + 10) / ratio as the width, and coverHeight rounds back to
    // about 130. The rows then run from 152 to 216, filling the body exactly.
    const int coverWidth = std::max(0, qRound((bottom - 3 * 32 + 10) / StoreFrontStyle::kCoverRatio));
    const int coverHeight = qRound(coverWidth * StoreFrontStyle::kCoverRatio);
    m_ivCover->setGeometry(kPadding, kPadding, coverWidth, coverHeight);
    const int textLeft = kPadding + coverWidth + 10;
    const int textWidth = std::max(0, w - textLeft - kPadding);
    m_lbFirstName->setGeometry(textLeft, kPadding, textWidth, 22);
    m_lbFirstAuthor->setGeometry(textLeft, kPadding + 26, textWidth, 18);
    m_lbFirstIntro->setGeometry(textLeft, kPadding + 48, textWidth, std::max(0, coverHeight - 48));
    // The first area spans the full width down to 6 below the cover, over the cover and the first
    // book's texts.
    m_bookButtons[0]->setGeometry(0, 0, w, kPadding + coverHeight + 6);

    int y = kPadding + coverHeight + 10;
    const std::pair<ImageView*, QLabel*> rows[] = { { m_ivSecondBg, m_lbSecondName }, { m_ivThirdBg, m_lbThirdName } };
    for (int i = 0; i < 2; ++i) {
        // Each row's badge is 18 square and centred in its 28-tall row. The rows are 32 apart,
        // leaving a gap of 4 between them.
        rows[i].first->setGeometry(kPadding, y + 5, 18, 18);
        rows[i].second->setGeometry(kPadding + 26, y, std::max(0, w - kPadding * 2 - 26), 28);
        m_bookButtons[i + 1]->setGeometry(0, y, w, 28);
        y += 32;
    }
    // The tap areas are raised last so they sit above the labels and images and receive the
    // clicks.
    for (Button* button : m_bookButtons)
        button->raise();
}

} // namespace moxsdk
