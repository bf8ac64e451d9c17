/*
 * Exercises the URL router: query parsing, matching an address against registered patterns with
 * their captures, and open calls that build a screen and pass it to a replaceable handler. The
 * fixture registers three test screens that keep whatever parameters and captures the router gives
 * them. It also installs a handler that takes ownership of each screen and records the call. Tests
 * then check the recorded calls, and each test expects every open to reach the handler exactly
 * once, matched or not.
 */
#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/route/RouteHandler.h"
#include "ReaderMoxSDK/core/route/RouteTargetBookDetail.h"
#include "ReaderMoxSDK/core/route/RouteTargetRank.h"
#include "ReaderMoxSDK/core/route/RouteTargetTab.h"
#include "ReaderMoxSDK/core/route/UrlRouteProtocol.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

namespace {

// A routed screen that keeps what the router gave it.
class RoutedBook : public BaseViewController {
public:
    // Keeps the merged parameters and the pattern's capture groups, so tests can see exactly what
    // the router passed in.
    RoutedBook(const QVariantMap& params, const RouteCaptures& captures)
        : params(params)
        , captures(captures)
    {
    }
    // One digit group. The capture test expects it to match only numbers that fit a signed 64-bit
    // value: 9223372036854775807 matches and the next number up does not.
    static QString routeRegexKey() { return QStringLiteral("moxpath://book/(\\d+)"); }

    QVariantMap params;
    RouteCaptures captures;
};

class RoutedSearch : public RoutedBook {
public:
    using RoutedBook::RoutedBook;
    static QString routeRegexKey() { return QStringLiteral("moxpath://search"); }
};

class RoutedOptional : public RoutedBook {
public:
    using RoutedBook::RoutedBook;
    // The second group is optional. When the address has no "/x", the test expects that capture as
    // an empty optional rather than an empty string.
    static QString routeRegexKey() { return QStringLiteral("moxpath://optional/(\\d+)(/x)?"); }
};

// One recorded handler call. The screen is owned here, so each test frees what the router created.
struct Call {
    std::unique_ptr<BaseViewController> screen;
    QString url;
    std::optional<bool> modal;
    QVariantMap params;

    // Null when the handler got no screen or a screen outside the RoutedBook family; all three
    // test screens are in that family.
    RoutedBook* routed() const { return dynamic_cast<RoutedBook*>(screen.get()); }
};

// The router with the test screens and a handler that records each call.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerUrlRoute<RoutedBook>();
        registerUrlRoute<RoutedSearch>();
        registerUrlRoute<RoutedOptional>();
        // A pattern with an unclosed group and no factory. The capture test expects it never to
        // match, and the other routes must keep working beside it.
        QHRoute::registerRoute(QStringLiteral("moxpath://broken/(\\d+"), {});
        // The lambda captures this, so it is only valid while this fixture lives.
        QHRoute::setUrlRouteHandleOver(
            [this](BaseViewController* screen, const QString& url, std::optional<bool> modal, const QVariantMap& params) {
                calls.push_back({ std::unique_ptr<BaseViewController>(screen), url, modal, params });
            });
    }
    // Clears the handler so a later open cannot write into the calls vector of a destroyed
    // fixture.
    void TearDown() override { QHRoute::setUrlRouteHandleOver({}); }

    // Records a non-fatal failure when the count is not one, then returns the latest call.
    const Call& onlyCall()
    {
        EXPECT_EQ(calls.size(), 1u);
        return calls.back();
    }

    std::vector<Call> calls;
};

TEST_F(RouteTest, QueryParsingKeepsTextAsWritten)
{
    struct Case {
        const char* url;
        QVariantMap expected;
    };
    // A bare key gives an empty value, and a value stops at a second '=' or at a '?'. A repeated
    // key keeps its last value, and percent escapes and '+' stay undecoded. No query, or an empty
    // address, gives an empty map.
    const Case cases[] = {
        { "moxpath://book/123?a=1&b", { { "a", "1" }, { "b", "" } } },
        { "moxpath://book/1?x=1=2", { { "x", "1" } } },
        { "moxpath://book/1?x=1&x=2", { { "x", "2" } } },
        { "moxpath://category/7?name=%E7%8E%84+x", { { "name", "%E7%8E%84+x" } } },
        { "moxpath://book/1?a=1?b=2", { { "a", "1" } } },
        { "moxpath://book/1", {} },
        { "", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(QHRoute::getQueryDictionary(QString::fromUtf8(c.url)), c.expected) << c.url;
}

TEST_F(RouteTest, ParsingFindsTheScreenAndItsCaptures)
{
    struct Case {
        const char* url;
        std::optional<QString> pattern;
        std::optional<RouteCaptures> captures;
    };
    // Pattern and captures are both empty when nothing matches. A numeric capture beyond the
    // signed 64-bit range counts as no match, and so does a pattern address that appears only
    // inside the query.
    const Case cases[] = {
        { "moxpath://book/123?a=1&b", RoutedBook::routeRegexKey(), RouteCaptures { QStringLiteral("123") } },
        { "moxpath://search", RoutedSearch::routeRegexKey(), RouteCaptures {} },
        { "moxpath://optional/5", RoutedOptional::routeRegexKey(), RouteCaptures { QStringLiteral("5"), std::nullopt } },
        { "moxpath://optional/5/x", RoutedOptional::routeRegexKey(),
            RouteCaptures { QStringLiteral("5"), QStringLiteral("/x") } },
        { "moxpath://nothing/1", std::nullopt, std::nullopt },
        { "moxpath://book/abc", std::nullopt, std::nullopt },
        { "moxpath://book/9223372036854775807", RoutedBook::routeRegexKey(),
            RouteCaptures { QStringLiteral("9223372036854775807") } },
        { "moxpath://book/9223372036854775808", std::nullopt, std::nullopt },
        { "moxpath://book/18446744073709551616", std::nullopt, std::nullopt },
        { "moxpath://optional/99999999999999999999/x", std::nullopt, std::nullopt },
        { "moxpath://broken/1", std::nullopt, std::nullopt },
        { "moxpath://x?moxpath://book/1", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        const QHRoute::Parsed parsed = QHRoute::routeParsing(QString::fromUtf8(c.url));
        EXPECT_EQ(parsed.pattern, c.pattern) << c.url;
        EXPECT_EQ(parsed.captures, c.captures) << c.url;
    }
}

// Caller values win on shared keys, so name becomes caller. Keys found on only one side are kept,
// and a caller value keeps its type: n stays the number 3, while query values are text.
TEST_F(RouteTest, OpenMergesCallerParametersOverTheQuery)
{
    QHRoute::open(QStringLiteral("moxpath://book/9?name=query&only=q"), true,
        QVariantMap { { QStringLiteral("name"), QStringLiteral("caller") }, { QStringLiteral("n"), 3 } });
    const Call& call = onlyCall();
    ASSERT_NE(call.routed(), nullptr);
    const QVariantMap expected { { "name", "caller" }, { "only", "q" }, { "n", 3 } };
    EXPECT_EQ(call.routed()->params, expected);
    EXPECT_EQ(call.routed()->captures, RouteCaptures { QStringLiteral("9") });
    // The handler gets the same merged map as the screen, and the address unchanged with its
    // query.
    EXPECT_EQ(call.params, expected);
    EXPECT_EQ(call.url, QStringLiteral("moxpath://book/9?name=query&only=q"));
    EXPECT_EQ(call.modal, std::optional<bool>(true));
}

// With no matching pattern the handler still runs, with a null screen and only the query values.
// Modal stays empty when the caller gives none.
TEST_F(RouteTest, UnmatchedAddressStillReachesTheHandlerWithoutScreen)
{
    QHRoute::open(QStringLiteral("moxpath://unknown/1?tabIndex=2"));
    const Call& call = onlyCall();
    EXPECT_EQ(call.screen, nullptr);
    EXPECT_EQ(call.params, (QVariantMap { { "tabIndex", "2" } }));
    EXPECT_FALSE(call.modal.has_value());
}

TEST_F(RouteTest, TypedOpensBuildTheirAddresses)
{
    BookListModel book;
    book.bookId = 12;
    book.chapterId = 34;
    book.bookName = QStringLiteral("书名");
    BookShelfDBModel row;
    row.bookId = 56;
    row.chapterId = 0;
    row.bookName = QStringLiteral("架上");
    struct Case {
        const char* name;
        std::function<void()> open;
        QString url;
    };
    // The expected addresses list query keys in alphabetical order, insert text such as "A&B"
    // unescaped, and write an absent flag as false. A tab target opens an empty address.
    const Case cases[] = {
        { "detail", [] { QHRoute::open(7); }, "moxpath://book/7" },
        { "reader at a chapter", [] { QHRoute::open(7, 8, QStringLiteral("A&B"), std::nullopt); },
            "moxpath://reader/7?bookName=A&B&chapterId=8&isVoice=false" },
        { "chapter list", [] { QHRoute::open(7, QStringLiteral("名"), true); },
            "moxpath://chapterlist/7?isReader=true&name=名" },
        { "reader for a book record", [&] { QHRoute::openReader(book, true); },
            "moxpath://reader/12?bookName=书名&chapterId=34" },
        { "category with a flag", [] { QHRoute::openCategory(3, QStringLiteral("玄幻"), 1); },
            "moxpath://category/3?isOver=1&name=玄幻" },
        { "category without a flag", [] { QHRoute::openCategory(3, QStringLiteral("玄幻"), std::nullopt); },
            "moxpath://category/3?isOver=false&name=玄幻" },
        { "reader for a shelf row", [&] { QHRoute::openReader(row); }, "moxpath://reader/56?bookName=架上&chapterId=0" },
        { "tab target", [] { RouteTargetTab().open(0); }, "" },
        { "detail target", [] { RouteTargetBookDetail(5).open(); }, "moxpath://book/5" },
        { "rank target", [] { RouteTargetRank().open(1); }, "moxpath://rank" },
    };
    for (const Case& c : cases) {
        // Cleared for each case, so every open is checked to reach the handler exactly once.
        calls.clear();
        c.open();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls.back().url, c.url) << c.name;
        EXPECT_FALSE(calls.back().modal.has_value()) << c.name;
    }
}

// Registering the reader pattern gives this address a screen. Because '&' is not escaped, bookName
// is cut to "A", and by the query rules above "B" becomes a key of its own with an empty value.
TEST_F(RouteTest, BookNameWithAmpersandReachesTheScreenCut)
{
    QHRoute::registerRoute(QStringLiteral("moxpath://reader/(\\d+)"),
        [](const QVariantMap& params, const RouteCaptures& captures) { return new RoutedBook(params, captures); });
    QHRoute::open(7, 8, QStringLiteral("A&B"), std::nullopt);
    ASSERT_NE(onlyCall().routed(), nullptr);
    EXPECT_EQ(onlyCall().routed()->params.value(QStringLiteral("bookName")), QStringLiteral("A"));
    // chapterId arrives as the text "8", like every query value.
    EXPECT_EQ(onlyCall().routed()->params.value(QStringLiteral("chapterId")), QStringLiteral("8"));
}

// tabIndex goes into the handler's parameters as text. A rank target built with no rank and gender
// 2 adds rank "0" and gender "2"; a detail target adds nothing.
TEST_F(RouteTest, TargetsPutTheTabIndexUnderTheirOwnParameters)
{
    RouteTargetTab().open(2);
    EXPECT_EQ(onlyCall().params, (QVariantMap { { "tabIndex", "2" } }));
    calls.clear();
    RouteTargetRank(std::nullopt, 2).open(1);
    EXPECT_EQ(onlyCall().params, (QVariantMap { { "tabIndex", "1" }, { "rank", "0" }, { "gender", "2" } }));
    calls.clear();
    RouteTargetBookDetail(5).open();
    EXPECT_TRUE(onlyCall().params.isEmpty());
}

// Only leading ASCII digits count, so "12abc" gives 12. A sign, a leading space, a full-width
// digit, no digits at all, or a value too large for int such as 99999999999 each give 0.
TEST(RouteHandlerText, TabIndexTakesLeadingDigits)
{
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = { { "2", 2 }, { "12abc", 12 }, { "abc", 0 }, { "", 0 }, { "-1", 0 }, { " 1", 0 },
        { "99999999999", 0 }, { "２", 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(RouteHandler::leadingInteger(QString::fromUtf8(c.text)), c.expected) << c.text;
}

} // namespace

} // namespace moxsdk
