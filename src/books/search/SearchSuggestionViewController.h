#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

#include <QPointer>

namespace moxsdk {

class SearchSuggestCell;

// The suggestion layer of the search page: books whose names match the text
// being typed, the text highlighted in each. Every new keyword asks the
// service again; only the answer to the latest keyword is shown. A tap opens
// the book's detail page.
class SearchSuggestionViewController : public BaseViewController,
                                       public TableViewDataSource,
                                       public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 48;

    explicit SearchSuggestionViewController(QObject* parent = nullptr);

    QWidget* headerView() const { return m_headerView; }
    AttributedLabel* lbKeyWord() const { return m_lbKeyWord; }
    TableView* suggestTv() const { return m_suggestTv; }
    const QList<BookListModel>& booklists() const { return m_booklists; }

    QString keyword() const { return m_keyword; }
    // A keyword other than the current one asks for its suggestions.
    void setKeyword(const QString& keyword);

    // Shows the header for the keyword and asks for its suggestions.
    void sendNetworkRequest(std::function<void(const ResponData&)> callback) override;
    // The book's name with every occurrence of the keyword highlighted.
    void configCell(const QString& bookName, SearchSuggestCell* cell) const;

    int numberOfRows(TableView* tableView, int section) override;
    TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) override;
    qreal heightForRow(TableView* tableView, const IndexPath& indexPath) override;
    void didSelectRow(TableView* tableView, const IndexPath& indexPath) override;
    void didScroll(TableView* tableView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showSuggestions(quint64 sequence, const ResponData& respon);

    QPointer<QWidget> m_headerView;
    QPointer<AttributedLabel> m_lbKeyWord;
    QPointer<TableView> m_suggestTv;
    QString m_keyword;
    QList<BookListModel> m_booklists;
    // Numbers the requests; only the latest one's answer is shown.
    quint64 m_sequence = 0;
};

} // namespace moxsdk
