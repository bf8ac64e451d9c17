/*
 * Shows one batch of hot words as coloured, tappable tags and reports each shown and tapped book
 * to analytics. The search module must be set before setStep, which takes that step's batch,
 * reports every book in it as shown, and rebuilds the tags. The rebuild deletes the old labels,
 * makes one label per book, places them with SearchTagCloud::layout and sets the container's
 * height to the cloud's height. resizeEvent sets the container's position and width and keeps the
 * height from the last layout.
 */
#include "ReaderMoxSDK/books/search/SearchTagCell.h"

#include "ReaderMoxSDK/books/search/SearchTagCloud.h"
#include "ReaderMoxSDK/books/search/SearchTagLabel.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/utils/HexColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

namespace moxsdk {

namespace {

// The cloud sits this far below the cell's top (and as far above its bottom).
constexpr int kCloudMargin = 20;

} // namespace

SearchTagCell::SearchTagCell(QWidget* parent)
    : ReusableView(parent)
    , m_containerView(new QWidget(this))
{
    m_containerView->setObjectName(QStringLiteral("containerView"));
}

QColor SearchTagCell::tagColor(qsizetype position)
{
    // The index wraps around, so tags past the end of the colour array start again from its first
    // colour.
    return colorFromHexString(kColorArray.at(position % kColorArray.size()));
}

void SearchTagCell::setStep(int step)
{
    m_step = step;
    // A step past the end of the module gives the first batch.
    const QList<BookListModel> batch = SearchTagCloud::batch(m_searchModule, step);
    for (const BookListModel& book : batch)
        BookAnalytics::stat(this, this, IndexPath { 0, 0 }, BookAnalytics::kShowBook, book);
    addAndLayoutTags(batch);
}

void SearchTagCell::addAndLayoutTags(const QList<BookListModel>& books)
{
    // Deleting each label also deletes its tap recognizer, which is parented to the label, so old
    // connections go away with it.
    qDeleteAll(tags());
    QList<QSizeF> sizes;
    QList<SearchTagLabel*> labels;
    for (qsizetype i = 0; i < books.size(); ++i) {
        SearchTagLabel* label = labelWithTitle(books.at(i));
        label->setBackgroundColor(tagColor(i));
        auto* tap = new TapGestureRecognizer(label);
        // The captured label pointer stays valid because the tap that fires the lambda is a child
        // of the label and dies with it.
        connect(tap, &TapGestureRecognizer::recognized, this, [this, label] { tagDidCLick(label); });
        sizes.append(label->size());
        labels.append(label);
    }
    // The frames come back in the same order as the sizes, so index i places labels[i]. The line
    // width is the screen width minus 30.
    const QList<QRectF> frames = SearchTagCloud::layout(sizes, kScreenWidth() - 30);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        labels.at(i)->setGeometry(frames.at(i).toRect());
        labels.at(i)->show();
    }
    QRect container = m_containerView->geometry();
    // An empty batch gives kEmptyHeight (200) rather than zero.
    container.setHeight(qRound(SearchTagCloud::height(frames)));
    m_containerView->setGeometry(container);
}

QList<SearchTagLabel*> SearchTagCell::tags() const
{
    return m_containerView->findChildren<SearchTagLabel*>(Qt::FindDirectChildrenOnly);
}

SearchTagLabel* SearchTagCell::labelWithTitle(const BookListModel& book)
{
    auto* label = new SearchTagLabel(m_containerView);
    label->setBooklist(book);
    return label;
}

void SearchTagCell::tagDidCLick(SearchTagLabel* label)
{
    const std::optional<BookListModel>& book = label->booklist();
    BookAnalytics::stat(this, this, IndexPath { 0, 0 }, BookAnalytics::kClickBook, book);
    // A missing book model routes to id 0.
    QHRoute::open(book ? book->bookId : 0);
}

void SearchTagCell::resizeEvent(QResizeEvent*)
{
    // Only the width follows the cell; the height still comes from addAndLayoutTags.
    m_containerView->setGeometry(0, kCloudMargin, width(), m_containerView->height());
}

} // namespace moxsdk
