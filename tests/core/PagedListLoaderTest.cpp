// A probe list screen pages through the local content service with the
// paged-list helper.
#include "KitOnLocalService.h"
#include "ManualClock.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/network/requests/RequestCategoryWorksList.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace moxsdk {

namespace {

using State = RefreshComponent::State;

// A cell with a single label across its content view. The tests use it to read back which book
// names are on screen.
class ProbeCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ProbeCell(QWidget* parent = nullptr)
        : TableViewCell(parent)
        , label(new QLabel(contentView()))
    {
        // The label is inset 15 from the left and is one row tall, matching the table's 44-point
        // rows.
        label->setGeometry(15, 0, 345, 44);
    }
    QLabel* label;
};

// A category's books, 20 a page; the state key is the category id.
class ProbeListViewController : public BaseViewController, public TableViewDataSource {
    Q_OBJECT
public:
    ProbeListViewController()
        : loader(new PagedListLoader(this))
    {
        // Each page request is recorded in sent, then sent as a works-list request with the state
        // key as the category id and with the page number. isRefresh is passed through. answers
        // counts the replies before each one goes on to the loader's completion.
        loader->setRequest([this](const PageRequest& request, PagedListLoader::Completion completion) {
            sent.append(request);
            NetWorkManger::request(RequestCategoryWorksList(request.stateKey.toLongLong(), request.pageNum, QString(), 0, 0),
                view(), request.isRefresh, [this, completion](const ResponData& respon) {
                    ++answers;
                    completion(respon);
                });
        });
        // The decoder looks for the books under data.items and fails when there is no list there.
        // The handler clears the books on a first page, appends the page in every case, then
        // reloads the table.
        loader->setPageHandlers<BookListModel>(
            [](const ResponData& respon) { return ListDecoding::decodeList<BookListModel>(respon, QLatin1String("items")); },
            [this](const QList<BookListModel>& page, const PageRequest& request) {
                if (request.isFirstPage())
                    books.clear();
                books.append(page);
                table->reloadData();
            });
        // This text appears in the loader's empty view when a first page has no books.
        loader->setEmptyView(QStringLiteral("暂无书籍"));
    }

    int numberOfRows(TableView*, int) override { return int(books.size()); }
    TableViewCell* cellForRow(TableView* view, const IndexPath& indexPath) override
    {
        auto* cell = view->dequeueReusableCell<ProbeCell>();
        // value() gives a default book past the end of the list, so a row beyond it shows an empty
        // name.
        cell->label->setText(books.value(indexPath.row).bookName);
        return cell;
    }

    // What the list shows on screen.
    QStringList shownNames() const
    {
        QStringList names;
        // Only visible rows that hold a ProbeCell count, so the list matches what is actually on
        // screen.
        for (const IndexPath& indexPath : table->indexPathsForVisibleRows()) {
            if (auto* cell = qobject_cast<ProbeCell*>(table->cellForRow(indexPath)))
                names.append(cell->label->text());
        }
        return names;
    }
    // The header and footer are found from the table the loader was attached to, not stored here.
    RefreshHeader* header() const { return RefreshHeader::of(table); }
    RefreshFooter* footer() const { return RefreshFooter::of(table); }

    PagedListLoader* loader;
    TableView* table = nullptr;
    QList<BookListModel> books;
    QList<PageRequest> sent;
    int answers = 0;

protected:
    // The table exists only once the view loads, so the loader is attached here and not in the
    // constructor.
    void loadView() override
    {
        table = new TableView;
        table->registerClass<ProbeCell>();
        table->setRowHeight(44);
        table->setDataSource(this);
        setView(table);
        loader->attach(table);
    }
};

// A code-0 answer with the given data and no body, used to complete requests that the tests hold
// back.
ResponData successfulAnswer(const QJsonValue& data)
{
    TransportResponse transport;
    transport.httpCode = 200;
    transport.value = QJsonObject { { QStringLiteral("code"), 0 }, { QStringLiteral("data"), data } };
    return ResponData(transport);
}

// The names of a category's books as the service pages them.
QStringList namesOf(const QList<BookListModel>& books)
{
    QStringList names;
    for (const BookListModel& book : books)
        names.append(book.bookName);
    return names;
}

class PagedListLoaderTest : public UiTestFixture, public KitOnLocalService {
protected:
    // One service runs for the whole suite, and connectKit resets it before each test.
    static void SetUpTestSuite() { startService(); }
    static void TearDownTestSuite() { stopService(); }

    void SetUp() override
    {
        UiTestFixture::SetUp();
        connectKit();
        probe = new ProbeListViewController;
        // Showing the window loads the probe's view, which attaches the loader to its table before
        // the test body runs.
        window->setRootViewController(probe);
        showWindow();
    }
    void TearDown() override
    {
        // disconnectKit also clears any transfer timeout that a failure case set.
        disconnectKit();
        UiTestFixture::TearDown();
    }

    // Every category's path under the sample partner.
    static QString categoryPath(const QString& category)
    {
        return QStringLiteral("/lisToRead/sdk/mox-demo/subCategory/%1/").arg(category);
    }
    void setFault(const QString& category, const QJsonObject& fault)
    {
        // The fault is copied, so the caller's object is left unchanged when the path is added,
        // which scopes the fault to one category.
        QJsonObject withPath = fault;
        withPath.insert(QStringLiteral("path"), categoryPath(category));
        service().setFault(withPath);
    }
    // Waits up to 10 s until the probe has seen count answers in total since the test began.
    bool answered(int count) { return waitFor([&] { return probe->answers >= count; }, 10000); }
    // Pulls and lets the 0.1 s wait pass.
    void pull(RefreshComponent* control)
    {
        // The control starts refreshing at once, but the request goes out only after 100 ms on the
        // manual clock. Advancing 99 ms and then 1 ms checks that nothing is sent early.
        control->beginRefreshing();
        const int sentBefore = int(probe->sent.size());
        clock.advance(99);
        EXPECT_EQ(probe->sent.size(), sentBefore) << "the pull waits 0.1 s";
        clock.advance(1);
    }
    SpaceView* placeholder() const
    {
        // A space view counts only while it is visible, so a hidden one left on the view reads as
        // none.
        SpaceView* shown = spaceView(probe->view());
        return shown && shown->isVisible() ? shown : nullptr;
    }
    // The service's page numbers of the requests that reached it.
    QStringList requestedPages()
    {
        QStringList pages;
        // Each request the service logged since its reset, in order. pageNumber is read as text
        // whether it arrived as a number or as a string.
        for (const QJsonValue& request : service().requests()) {
            const QJsonObject params = request.toObject().value(QStringLiteral("params")).toObject();
            pages.append(params.value(QStringLiteral("pageNumber")).toVariant().toString());
        }
        return pages;
    }

    // pull advances this clock to release the delayed page requests.
    ManualClock clock;
    ProbeListViewController* probe = nullptr;
};

TEST_F(PagedListLoaderTest, FirstPageNextPagesAndPullDown)
{
    QSignalSpy loaded(probe->loader, &PagedListLoader::pageLoaded);
    // On the service, category 0 gives a full first page of 20 books, 12 on page 2 and none on
    // page 3.
    probe->loader->loadState(QStringLiteral("0"));
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(probe->sent.value(0).pageNum, 1);
    EXPECT_FALSE(probe->sent.value(0).isRefresh);
    EXPECT_EQ(feedback->kinds().value(0), QStringLiteral("show")) << "the first load shows the activity indicator";
    ASSERT_EQ(probe->books.size(), 20);
    const QStringList firstPage = namesOf(probe->books);
    // Only the rows that fit on screen are shown, and they are the first names of page 1.
    EXPECT_EQ(probe->shownNames(), firstPage.mid(0, probe->shownNames().size()));
    EXPECT_FALSE(probe->shownNames().isEmpty());
    EXPECT_EQ(placeholder(), nullptr);

    pull(probe->footer());
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(probe->pageNum(), 2);
    EXPECT_TRUE(probe->sent.value(1).isRefresh);
    EXPECT_EQ(probe->books.size(), 32) << "page 2 appends the last 12 books";
    EXPECT_EQ(namesOf(probe->books).mid(0, 20), firstPage);
    EXPECT_EQ(probe->footer()->state(), State::Idle);

    pull(probe->footer());
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(probe->pageNum(), 3) << "an empty later page is no failure";
    EXPECT_EQ(probe->books.size(), 32);
    // A later page with no books puts the footer into no-more-data, and the page number still
    // moves to 3.
    EXPECT_EQ(probe->footer()->state(), State::NoMoreData);
    EXPECT_EQ(placeholder(), nullptr) << "no empty view under a list that shows books";

    pull(probe->header());
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(probe->pageNum(), 1);
    EXPECT_EQ(namesOf(probe->books), firstPage) << "page 1 replaces the list";
    EXPECT_EQ(probe->header()->state(), State::Idle);
    EXPECT_EQ(probe->footer()->state(), State::Idle) << "page 1 takes the footer out of no-more-data";
    // Four requests reached the service, with the pull-down asking for page 1 again.
    EXPECT_EQ(requestedPages(), (QStringList { "1", "2", "3", "1" }));
    QList<int> counts;
    // pageLoaded's second argument is the number of books on each page.
    for (const QList<QVariant>& signal : loaded)
        counts.append(signal.value(1).toInt());
    EXPECT_EQ(counts, (QList<int> { 20, 12, 0, 20 }));
}

TEST_F(PagedListLoaderTest, LateAnswerForAnEarlierFilterIsDropped)
{
    // Category 11 answers 1.5 s late, so its answer arrives after category 0's.
    setFault(QStringLiteral("11"), { { QStringLiteral("delayMs"), 1500 } });
    probe->loader->loadState(QStringLiteral("11"));
    probe->loader->loadState(QStringLiteral("0"));
    EXPECT_EQ(probe->sent.value(0).stateKey, QStringLiteral("11"));
    EXPECT_EQ(probe->sent.value(1).stateKey, QStringLiteral("0"));
    ASSERT_TRUE(waitFor([&] { return probe->books.size() == 20; }, 10000));
    const QStringList allBooks = namesOf(probe->books);

    ASSERT_TRUE(answered(2)) << "the delayed answer for category 11 arrives";
    // Lets the queued late answer be handled before the list is checked.
    drainMainQueue();
    EXPECT_EQ(namesOf(probe->books), allBooks) << "and is dropped: the list has moved on";
    EXPECT_EQ(probe->pageNum(), 1);
    EXPECT_EQ(placeholder(), nullptr);
}

TEST_F(PagedListLoaderTest, LateAnswerForAnEarlierPageIsDropped)
{
    // Answers held back by the test, to be given in any order.
    QList<std::pair<PageRequest, PagedListLoader::Completion>> waiting;
    // The replaced request function keeps every completion, so the test can answer in any order
    // and nothing reaches the service.
    probe->loader->setRequest([&](const PageRequest& request, PagedListLoader::Completion completion) {
        waiting.append({ request, std::move(completion) });
    });
    const auto answer = [](int firstId, int count) {
        QJsonArray items;
        for (int id = firstId; id < firstId + count; ++id)
            items.append(QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("bookName"), QString::number(id) } });
        return successfulAnswer(QJsonObject { { QStringLiteral("items"), items } });
    };

    probe->loader->loadState(QStringLiteral("0"));
    // Page 1 is answered at once. A pull-up for page 2 and then a pull-down for page 1 are both
    // left waiting.
    waiting.takeFirst().second(answer(1, 20));
    pull(probe->footer());
    pull(probe->header());
    ASSERT_EQ(waiting.size(), 2);
    EXPECT_EQ(waiting[0].first.pageNum, 2);
    EXPECT_EQ(waiting[1].first.pageNum, 1);

    // The pull-down's page 1 is answered first, then the older page 2. Page 2 must be dropped
    // because a newer first page replaced the list.
    waiting[1].second(answer(101, 20));
    waiting[0].second(answer(21, 20));
    EXPECT_EQ(probe->pageNum(), 1);
    ASSERT_EQ(probe->books.size(), 20) << "page 2 came after the pull-down asked for page 1 again";
    EXPECT_EQ(probe->books.first().bookId, 101);
    EXPECT_EQ(probe->header()->state(), State::Idle);
}

TEST_F(PagedListLoaderTest, PullUpWhileAFirstPageIsOnItsWaySendsNothing)
{
    QList<std::pair<PageRequest, PagedListLoader::Completion>> waiting;
    probe->loader->setRequest([&](const PageRequest& request, PagedListLoader::Completion completion) {
        waiting.append({ request, std::move(completion) });
    });
    const auto answer = [](int firstId) {
        QJsonArray items;
        for (int id = firstId; id < firstId + 20; ++id)
            items.append(QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("bookName"), QString::number(id) } });
        return successfulAnswer(QJsonObject { { QStringLiteral("items"), items } });
    };

    // A new filter's first page, then a pull-down's, each with a pull-up behind it.
    probe->loader->loadState(QStringLiteral("0"));
    // While the first page is still unanswered, a pull-up sends nothing and the footer goes back
    // to idle.
    pull(probe->footer());
    EXPECT_EQ(waiting.size(), 1) << "no next page of a list that has not come";
    EXPECT_EQ(probe->footer()->state(), State::Idle);
    waiting.takeFirst().second(answer(1));
    // The same holds for a pull-down's page 1 with a pull-up behind it.
    pull(probe->header());
    pull(probe->footer());
    ASSERT_EQ(waiting.size(), 1);
    waiting.takeFirst().second(answer(101));
    EXPECT_EQ(probe->pageNum(), 1);
    ASSERT_EQ(probe->books.size(), 20);
    EXPECT_EQ(probe->books.first().bookId, 101);

    pull(probe->footer());
    ASSERT_EQ(waiting.size(), 1) << "with page 1 shown, a pull-up asks for page 2";
    EXPECT_EQ(waiting.first().first.pageNum, 2);
}

TEST_F(PagedListLoaderTest, AStateShownFromACacheDropsWhatWasOnItsWayAndPagesOnFromPageOne)
{
    QList<std::pair<PageRequest, PagedListLoader::Completion>> waiting;
    probe->loader->setRequest([&](const PageRequest& request, PagedListLoader::Completion completion) {
        waiting.append({ request, std::move(completion) });
    });
    const auto answer = [](int firstId, int count) {
        QJsonArray items;
        for (int id = firstId; id < firstId + count; ++id)
            items.append(QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("bookName"), QString::number(id) } });
        return successfulAnswer(QJsonObject { { QStringLiteral("items"), items } });
    };

    // For state A, page 1 is full and page 2 is empty, which puts the footer into no-more-data. A
    // pull-up after that still sends a request for A, and it is left waiting.
    probe->loader->loadState(QStringLiteral("A"));
    waiting.takeFirst().second(answer(1, 20));
    pull(probe->footer());
    waiting.takeFirst().second(answer(21, 0));
    ASSERT_EQ(probe->footer()->state(), State::NoMoreData);
    pull(probe->footer());
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().first.stateKey, QStringLiteral("A"));

    // The screen shows state B from what it holds while A's page is on its way.
    probe->loader->showState(QStringLiteral("B"), 5);
    // showState moves the page back to 1 and the footer back to idle, and the loader reports
    // content without any request.
    EXPECT_EQ(probe->pageNum(), 1);
    EXPECT_EQ(probe->footer()->state(), State::Idle);
    EXPECT_TRUE(probe->loader->hasContent());
    // A's answer, arriving after the switch, must leave the 20 books from A's page 1 untouched.
    waiting.takeFirst().second(answer(41, 20));
    EXPECT_EQ(probe->books.size(), 20) << "A's late page is dropped";
    EXPECT_EQ(probe->pageNum(), 1);

    // Paging on from state B asks for B's page 2.
    pull(probe->footer());
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().first.stateKey, QStringLiteral("B"));
    EXPECT_EQ(waiting.first().first.pageNum, 2);
}

TEST_F(PagedListLoaderTest, AnswerThatIsNoListFailsLikeAnyFailure)
{
    // Every request is answered at once with data that holds no items array.
    probe->loader->setRequest([](const PageRequest&, PagedListLoader::Completion completion) {
        completion(successfulAnswer(QJsonObject { { QStringLiteral("total"), 3 } }));
    });
    probe->loader->loadState(QStringLiteral("0"));
    // Since decoding fails, the first page shows the retry view just as a network failure would.
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->button()->text(), QStringLiteral("点击重试"));
    EXPECT_TRUE(probe->books.isEmpty());
}

// One way for the service to fail, with an optional transfer timeout in milliseconds for the
// client.
struct FailureCase {
    const char* name;
    QJsonObject fault;
    int transferTimeoutMs = 0;

    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class PagedListFailureTest : public PagedListLoaderTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override
    {
        PagedListLoaderTest::SetUp();
        // Set after the base SetUp; disconnectKit sets it back to 0 in TearDown.
        NetWorkManger::setTransferTimeout(GetParam().transferTimeoutMs);
    }
};

TEST_P(PagedListFailureTest, FirstPageShowsRetryWhichLoadsAgain)
{
    setFault(QStringLiteral("0"), GetParam().fault);
    probe->loader->loadState(QStringLiteral("0"));
    ASSERT_TRUE(answered(1));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->messgaeLabel()->text(), QStringLiteral("网络加载失败"));
    ASSERT_TRUE(placeholder()->button()->isVisible());
    EXPECT_EQ(placeholder()->button()->text(), QStringLiteral("点击重试"));
    EXPECT_EQ(probe->pageNum(), 1);
    EXPECT_TRUE(probe->books.isEmpty());

    // A fault that has only a path and no failure keys replaces the failing one.
    service().setFault({ { QStringLiteral("path"), categoryPath(QStringLiteral("0")) } });
    // Retrying asks for page 1 again.
    QTest::mouseClick(placeholder()->button(), Qt::LeftButton);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(probe->sent.value(1).pageNum, 1);
    EXPECT_EQ(probe->books.size(), 20);
    EXPECT_EQ(placeholder(), nullptr);
    EXPECT_FALSE(probe->shownNames().isEmpty());
}

TEST_P(PagedListFailureTest, LaterPageStepsBackAndKeepsTheRows)
{
    probe->loader->loadState(QStringLiteral("0"));
    ASSERT_TRUE(answered(1));
    // The fault is set after page 1 has arrived, so only page 2 fails.
    setFault(QStringLiteral("0"), GetParam().fault);
    QSignalSpy failed(probe->loader, &PagedListLoader::loadFailed);
    pull(probe->footer());
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(probe->sent.value(1).pageNum, 2);
    EXPECT_EQ(probe->pageNum(), 1) << "stepped back";
    EXPECT_EQ(probe->books.size(), 20);
    EXPECT_EQ(probe->footer()->state(), State::Idle);
    EXPECT_EQ(placeholder(), nullptr) << "rows shown: no failure view";

    service().setFault({ { QStringLiteral("path"), categoryPath(QStringLiteral("0")) } });
    pull(probe->footer());
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(probe->sent.value(2).pageNum, 2) << "the same page again";
    EXPECT_EQ(probe->books.size(), 32);
}

TEST_P(PagedListFailureTest, FailedPullDownKeepsTheRowsAndThePullUpGoesOnAfterThem)
{
    probe->loader->loadState(QStringLiteral("0"));
    ASSERT_TRUE(answered(1));
    pull(probe->footer());
    ASSERT_TRUE(answered(2));
    ASSERT_EQ(probe->books.size(), 32);

    setFault(QStringLiteral("0"), GetParam().fault);
    pull(probe->header());
    ASSERT_TRUE(answered(3));
    // The pull-down asks for page 1, and that request fails.
    EXPECT_EQ(probe->sent.value(2).pageNum, 1);
    EXPECT_EQ(probe->books.size(), 32) << "the rows stay";
    EXPECT_EQ(probe->pageNum(), 2) << "back to the last page shown";
    EXPECT_EQ(placeholder(), nullptr);

    service().setFault({ { QStringLiteral("path"), categoryPath(QStringLiteral("0")) } });
    pull(probe->footer());
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(probe->sent.value(3).pageNum, 3) << "the page after the rows, not page 2 again";
    EXPECT_EQ(probe->books.size(), 32);
    // Page 3 of category 0 is empty, so the footer reaches no-more-data.
    EXPECT_EQ(probe->footer()->state(), State::NoMoreData);
}

// Four ways to fail: a refusing code, malformed JSON, HTTP 500 with a malformed body, and a 3000
// ms delay against a 300 ms transfer timeout.
INSTANTIATE_TEST_SUITE_P(Faults, PagedListFailureTest,
    ::testing::Values(FailureCase { "refused", { { "code", 500 }, { "msg", "维护中" } } },
        FailureCase { "malformedJson", { { "malformed", true } } },
        FailureCase { "http500", { { "httpStatus", 500 }, { "malformed", true } } },
        FailureCase { "timeOut", { { "delayMs", 3000 } }, 300 }),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(PagedListLoaderTest, EmptyFirstPageShowsTheEmptyViewUntilBooksCome)
{
    // emptyList makes the service answer category 0 with no books.
    setFault(QStringLiteral("0"), { { QStringLiteral("emptyList"), true } });
    probe->loader->loadState(QStringLiteral("0"));
    ASSERT_TRUE(answered(1));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->messgaeLabel()->text(), QStringLiteral("暂无书籍"));
    EXPECT_FALSE(placeholder()->button()->isVisible());
    EXPECT_EQ(probe->footer()->state(), State::Idle) << "an empty first page is not the end of a list";

    service().setFault({ { QStringLiteral("path"), categoryPath(QStringLiteral("0")) } });
    // Once the fault is cleared, a pull-down loads books and the empty view goes away.
    pull(probe->header());
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(placeholder(), nullptr);
    EXPECT_EQ(probe->books.size(), 20);
}

} // namespace

} // namespace moxsdk

#include "PagedListLoaderTest.moc"
