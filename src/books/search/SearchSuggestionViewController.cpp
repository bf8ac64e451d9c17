/*
 * Shows typing-time suggestions as a list of book names under a header that repeats the keyword.
 * setKeyword starts a request only when the text changes. sendNetworkRequest refreshes the header
 * and tags the request with a new sequence number. showSuggestions accepts only the latest answer
 * before replacing the rows. Each row marks the keyword in its book name, and a tap opens that
 * book.
 */
#include "ReaderMoxSDK/books/search/SearchSuggestionViewController.h"

#include "ReaderMoxSDK/books/search/SearchKeywordText.h"
#include "ReaderMoxSDK/books/search/SearchSuggestCell.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchAssociate.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include <QVBoxLayout>

namespace moxsdk {

namespace {

// Built once on first use and shared by the header and all rows.
const QFont& rowFont()
{
    static const QFont font = StoreFrontStyle::font(14);
    return font;
}

} // namespace

SearchSuggestionViewController::SearchSuggestionViewController(QObject* parent)
    : BaseViewController(parent)
{
}

void SearchSuggestionViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    m_suggestTv = new TableView(view);
    m_suggestTv->setObjectName(QStringLiteral("suggestTv"));
    m_suggestTv->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_suggestTv);

    // The header content has no parent yet. viewDidLoad wraps it in the table header.
    m_headerView = new QWidget;
    m_headerView->setObjectName(QStringLiteral("headerView"));
    m_lbKeyWord = new AttributedLabel(m_headerView);
    m_lbKeyWord->setObjectName(QStringLiteral("lbKeyWord"));
    m_lbKeyWord->setFont(rowFont());
    m_lbKeyWord->setTextColor(kColor4A);
    auto* headerLayout = new QVBoxLayout(m_headerView);
    headerLayout->setContentsMargins(15, 0, 15, 0);
    headerLayout->addWidget(m_lbKeyWord);
    setView(view);
}

void SearchSuggestionViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* header = new QWidget;
    // The header is screen-wide and one row high, matching the suggestion rows.
    header->resize(int(kScreenWidth()), int(kRowHeight));
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_headerView);
    m_suggestTv->setTableHeaderView(header);
    m_suggestTv->registerClass<SearchSuggestCell>();
    m_suggestTv->setRowHeight(kRowHeight);
    m_suggestTv->setDataSource(this);
    m_suggestTv->setDelegate(this);
}

void SearchSuggestionViewController::setKeyword(const QString& keyword)
{
    // Typing back the same text sends no request and leaves the rows as they are.
    if (keyword == m_keyword)
        return;
    m_keyword = keyword;
    sendNetworkRequest({});
}

void SearchSuggestionViewController::sendNetworkRequest(std::function<void(const ResponData&)>)
{
    // Makes sure loadView has created m_lbKeyWord before it is written.
    view();
    m_lbKeyWord->setAttributedText(SearchKeywordText::searchHeader(m_keyword, rowFont(), kColor4A, kColorTheme));
    // Each request gets a number one higher than the last, so only the newest one matches in
    // showSuggestions.
    const quint64 sequence = ++m_sequence;
    // If the controller is gone when the answer arrives, the callback does nothing.
    const QPointer<SearchSuggestionViewController> self(this);
    NetWorkManger::request(RequestSearchAssociate(m_keyword), nullptr, true, [self, sequence](const ResponData& respon) {
        if (self)
            self->showSuggestions(sequence, respon);
    });
}

void SearchSuggestionViewController::showSuggestions(quint64 sequence, const ResponData& respon)
{
    // An answer for an earlier keyword would list books of a text no longer typed.
    if (sequence != m_sequence)
        return;
    const std::optional<QList<BookListModel>> books = ListDecoding::decodeList<BookListModel>(respon);
    if (!books)
        return;
    m_booklists = *books;
    m_suggestTv->reloadData();
}

void SearchSuggestionViewController::configCell(const QString& bookName, SearchSuggestCell* cell) const
{
    cell->lbSearchText()->setAttributedText(
        highlightedOccurrences(bookName, m_keyword, rowFont(), kColor4A, kColorTheme));
}

int SearchSuggestionViewController::numberOfRows(TableView*, int)
{
    return int(m_booklists.size());
}

TableViewCell* SearchSuggestionViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueReusableCell<SearchSuggestCell>();
    // An out-of-range row gets the cell back unfilled.
    if (cell && indexPath.row >= 0 && indexPath.row < m_booklists.size())
        configCell(m_booklists.at(indexPath.row).bookName, cell);
    return cell;
}

qreal SearchSuggestionViewController::heightForRow(TableView*, const IndexPath&)
{
    // Matches the fixed height set in viewDidLoad.
    return kRowHeight;
}

void SearchSuggestionViewController::didSelectRow(TableView*, const IndexPath& indexPath)
{
    if (indexPath.row >= 0 && indexPath.row < m_booklists.size())
        QHRoute::open(m_booklists.at(indexPath.row).bookId);
}

void SearchSuggestionViewController::didScroll(TableView* tableView)
{
    // Only the user's scrolling lowers the keyboard, not a reload while typing.
    if (tableView->isDragging())
        TextField::endEditing(tableView);
}

} // namespace moxsdk
