/*
 * Checks how NetWorkManger turns a request descriptor into a prepared HTTP request under
 * ClientFixture's clock and credentials. It covers placeholder filling in paths, the 32-hex-digit
 * signature, and the query, body and Content-Type that each request kind produces. It also covers
 * ParameterEncoding's escaping and its failure cases. makeRequest returns an optional holding the
 * verb, the QNetworkRequest and the encoded body, while sign returns only the signed address.
 * CustomRequest lets a test choose every descriptor answer itself. The failure tests go through
 * request() to show that a request which cannot be built answers at once, with no task.
 */
#include "ClientFixture.h"

#include "ReaderMoxSDK/core/network/ParameterEncoding.h"
#include "ReaderMoxSDK/core/network/requests/ChapterContentPath.h"
#include "ReaderMoxSDK/core/network/requests/NormalRequest.h"
#include "ReaderMoxSDK/core/network/requests/RequestAddBookShelf.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookCity.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookDetail.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookEndPage.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookShelfList.h"
#include "ReaderMoxSDK/core/network/requests/RequestCategoryWorksList.h"
#include "ReaderMoxSDK/core/network/requests/RequestChapterList.h"
#include "ReaderMoxSDK/core/network/requests/RequestDelBook.h"
#include "ReaderMoxSDK/core/network/requests/RequestRankList.h"
#include "ReaderMoxSDK/core/network/requests/RequestRankWorksList.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchAssociate.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchRecom.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchResult.h"
#include "ReaderMoxSDK/core/network/requests/RequestUserLogin.h"

#include <QRegularExpression>

namespace moxsdk {

namespace {

// Prefix that every expected address starts with; CustomRequest also returns it as its host.
const QString base = QStringLiteral("http://127.0.0.1:18650");

QString address(const NetWorkManger::PreparedRequest& prepared)
{
    // FullyEncoded keeps percent escapes as they go on the wire, so expectations compare forms
    // such as %E6%98%9F rather than decoded characters.
    return prepared.request.url().toString(QUrl::FullyEncoded);
}

// The address with its 32-digit signature replaced by "{sign}".
QString withSignMasked(const QString& url)
{
    QString masked = url;
    // Only exactly 32 uppercase hex digits match, so a signature of another length or case stays
    // unmasked and the comparison fails; the mask therefore also checks the signature's form.
    masked.replace(QRegularExpression(QStringLiteral("sign=[0-9A-F]{32}")), QStringLiteral("sign={sign}"));
    return masked;
}

// A descriptor whose every requirement the test sets.
class CustomRequest : public RequestProtocol {
public:
    QString hostValue = base;
    // The {partnerId} and {timestamp} placeholders are filled by makeRequest, with the appid and
    // the current seconds, as the expected addresses show.
    QString pathValue = QStringLiteral("/lisToRead/sdk/{partnerId}/custom/{timestamp}");
    bool json = false;
    HTTPMethod verb = HTTPMethod::GET;
    // nullopt means the descriptor supplies nothing; each test sets only what it needs.
    std::optional<QMap<QString, QString>> headerValues;
    // A QVariantMap here is merged into a JSON body with the params, and a QByteArray is sent as
    // raw data when the encoded body is empty.
    QVariant bodyValue;
    std::optional<QVariantMap> paramValues;

    QString host() const override { return hostValue; }
    QString path() const override { return pathValue; }
    bool jsonRequest() const override { return json; }
    HTTPMethod method() const override { return verb; }
    std::optional<QMap<QString, QString>> headers() const override { return headerValues; }
    QVariant body() const override { return bodyValue; }
    std::optional<QVariantMap> params() const override { return paramValues; }
};

} // namespace

class RequestBuilding : public ClientFixture { };

TEST_F(RequestBuilding, SigningVectorWorkedOutByHand)
{
    // MD5 of "/lisToRead/sdk/app-7/billblard/billboardList/1700000000#app-7#s3cr3t##com.example.host#"
    // followed by the signing constant.
    const auto prepared = NetWorkManger::makeRequest(RequestRankList(1));
    ASSERT_TRUE(prepared.has_value());
    // Query order is the signature, then platform, then the parameters in key order, with
    // sdk_version added alongside the descriptor's own topLabelType.
    EXPECT_EQ(address(*prepared),
        base + "/lisToRead/sdk/app-7/billblard/billboardList/1700000000?sign=AA3E02744FB790A6950F2DDFE726AA9B"
               "&platform=3&sdk_version=4&topLabelType=1");

    // Clearing the info dictionary removes the bundle identifier, so that field of the signed
    // string is empty and the signature changes.
    Bundle::main().setInfoDictionary({});
    // sign() gives only the signed address with platform; sdk_version and the descriptor's
    // parameters are added later by makeRequest.
    EXPECT_EQ(NetWorkManger::sign(RequestRankList(1)),
        base + "/lisToRead/sdk/app-7/billblard/billboardList/1700000000?sign=7D88DA5A601012A4D03C3094DACC0BB7&platform=3")
        << "no bundle identifier: an empty field";
}

TEST_F(RequestBuilding, SignatureFollowsTheSecond)
{
    const QString first = NetWorkManger::sign(RequestRankList(1));
    // topLabelType 1 and 2 give the same address, so the signature covers the path and credentials
    // but not the parameters.
    EXPECT_EQ(NetWorkManger::sign(RequestRankList(2)), first) << "parameters are not signed";
    // One second later the timestamp segment becomes 1700000001, and with it the signature
    // changes.
    setSeconds(fixedSeconds + 1);
    EXPECT_EQ(NetWorkManger::sign(RequestRankList(1)),
        base + "/lisToRead/sdk/app-7/billblard/billboardList/1700000001?sign=06BCA62A1A9668B9988E0AF65CDDF67E&platform=3");
}

TEST_F(RequestBuilding, PathWithQueryTakesSignAfterAmpersand)
{
    // The path already carries "?v=1", so the signature is joined with "&" after v=1 instead of
    // opening a second query.
    const auto prepared = NetWorkManger::makeRequest(NormalRequest(QStringLiteral("/lisToRead/sdk/{partnerId}/config/{timestamp}?v=1")));
    ASSERT_TRUE(prepared.has_value());
    EXPECT_EQ(address(*prepared),
        base + "/lisToRead/sdk/app-7/config/1700000000?v=1&sign=482308378C01487E11EA3FF8CD7A2C06&platform=3&sdk_version=4");
}

TEST_F(RequestBuilding, EveryRequestKindAddressAndBody)
{
    struct Case {
        const char* name;
        std::shared_ptr<RequestProtocol> request;
        QByteArray verb;
        QString url; // after the base address, signature masked
        QByteArray body;
        // Left empty for GETs, which carry no Content-Type header.
        QByteArray contentType;
    };
    // Every address ends with the timestamp segment followed by sign and platform; only the
    // parameters differ per case.
    const QString signedTail = QStringLiteral("1700000000?sign={sign}&platform=3");
    const QByteArray json = "application/json";
    const QByteArray form = "application/x-www-form-urlencoded; charset=utf-8";
    // Keys here are out of alphabetical order; the expected body lists them sorted with
    // sdk_version added, so the body is parsed into a map and re-serialised.
    const QString addToShelf = QStringLiteral(
        R"({"userId":88,"categoryId":0,"bookAuthorId":0,"book":{"bookId":42},"bookmarkChapter":{"bookId":42,"chapterId":0},"progress":0})");
    // The login userId 9007199254740993 is 2^53+1, which a double cannot hold, so the expected
    // body proves the number survives the merge unrounded. An empty bookStatue is still sent as
    // "bookStatue=". In the suggestion text, space, "&" and "=" are escaped while "/" and "?" are
    // not. A shelf body that is not JSON, is an array or is empty leaves only {"sdk_version":4}.
    // RemoveFromShelf sends its parameters as a form body, escaping the comma.
    const Case cases[] = {
        { "user login", std::make_shared<RequestUserLogin>(QStringLiteral(R"({"deviceId":"D","userId":9007199254740993})")),
            "POST", "/union/app-7/user/login/" + signedTail, R"({"deviceId":"D","sdk_version":4,"userId":9007199254740993})", json },
        { "book city choice", std::make_shared<RequestBookCity>(88, 2, BookCityType::bkSelected), "GET",
            "/lisToRead/sdk/app-7/page/choice/" + signedTail + "&page=2&sdk_version=4&userId=88", {}, {} },
        { "book city boy", std::make_shared<RequestBookCity>(88, 1, BookCityType::bkBoy), "GET",
            "/lisToRead/sdk/app-7/page/boy/" + signedTail + "&page=1&sdk_version=4&userId=88", {}, {} },
        { "book city girl", std::make_shared<RequestBookCity>(88, 1, BookCityType::bkGirl), "GET",
            "/lisToRead/sdk/app-7/page/girl/" + signedTail + "&page=1&sdk_version=4&userId=88", {}, {} },
        { "book city category", std::make_shared<RequestBookCity>(0, 1, BookCityType::bkCategory), "GET",
            "/lisToRead/sdk/app-7/page/class/" + signedTail + "&page=1&sdk_version=4&userId=0", {}, {} },
        { "book city home", std::make_shared<RequestBookCity>(88, 1, BookCityType::bkHome), "GET",
            "/lisToRead/sdk/app-7/page/home/" + signedTail + "&page=1&sdk_version=4&userId=88", {}, {} },
        { "rank list", std::make_shared<RequestRankList>(1), "GET",
            "/lisToRead/sdk/app-7/billblard/billboardList/" + signedTail + "&sdk_version=4&topLabelType=1", {}, {} },
        { "rank works", std::make_shared<RequestRankWorksList>(12, 3), "GET",
            "/lisToRead/sdk/app-7/billblard/bookList/" + signedTail + "&billboardId=12&pageNumber=3&pageSize=20&sdk_version=4",
            {}, {} },
        { "category works, empty status", std::make_shared<RequestCategoryWorksList>(5, 1, QString(), 0, 300000), "GET",
            "/lisToRead/sdk/app-7/subCategory/5/bookList/" + signedTail
                + "&bookStatue=&endWord=300000&pageNumber=1&pageSize=20&sdk_version=4&startWord=0&subCategoryId=5",
            {}, {} },
        { "book detail", std::make_shared<RequestBookDetail>(42, 88), "GET",
            "/lisToRead/sdk/app-7/book/42/home/" + signedTail + "&bookId=42&firstChapterFlag=1&sdk_version=4&userId=88", {}, {} },
        { "end page", std::make_shared<RequestBookEndPage>(42, 88), "GET",
            "/lisToRead/sdk/app-7/book/endPageRecommend/" + signedTail + "&bookId=42&sdk_version=4&userId=88", {}, {} },
        { "chapter list", std::make_shared<RequestChapterList>(10001), "GET",
            "/lisToRead/sdk/app-7/chapter/10001/list/" + signedTail + "&bookId=10001&sdk_version=4", {}, {} },
        { "configuration", std::make_shared<NormalRequest>(kUrlPathConfig()), "GET",
            "/lisToRead/sdk/app-7/config/" + signedTail + "&sdk_version=4", {}, {} },
        { "chapter content", std::make_shared<NormalRequest>(kUrlPathChapterContent(10001, 7)), "GET",
            "/lisToRead/sdk/app-7/chapter/10001/7/content/" + signedTail + "&sdk_version=4", {}, {} },
        { "search recommendations", std::make_shared<RequestSearchRecom>(88), "GET",
            "/lisToRead/sdk/app-7/page/search/" + signedTail + "&sdk_version=4&userId=88", {}, {} },
        { "search suggestions", std::make_shared<RequestSearchAssociate>(QStringLiteral("星河 a&b=c/d?e")), "GET",
            "/lisToRead/sdk/app-7/book/associative/" + signedTail
                + "&sdk_version=4&searchName=%E6%98%9F%E6%B2%B3%20a%26b%3Dc/d?e",
            {}, {} },
        { "search results", std::make_shared<RequestSearchResult>(QStringLiteral("星河"), 2), "GET",
            "/lisToRead/sdk/app-7/book/search/" + signedTail
                + "&pageNumber=2&pageSize=20&sdk_version=4&searchName=%E6%98%9F%E6%B2%B3",
            {}, {} },
        { "shelf list", std::make_shared<RequestBookShelfList>(88, 0, 0), "GET",
            "/union/app-7/collect/book/list/" + signedTail + "&categoryId=0&count=20&offset=0&sdk_version=4&userId=88", {}, {} },
        { "add to shelf", std::make_shared<RequestAddBookShelf>(addToShelf), "POST",
            "/union/app-7/collect/book/" + signedTail,
            R"({"book":{"bookId":42},"bookAuthorId":0,"bookmarkChapter":{"bookId":42,"chapterId":0},"categoryId":0,"progress":0,"sdk_version":4,"userId":88})",
            json },
        { "add to shelf, body no JSON", std::make_shared<RequestAddBookShelf>(QStringLiteral("{oops")), "POST",
            "/union/app-7/collect/book/" + signedTail, R"({"sdk_version":4})", json },
        { "add to shelf, body an array", std::make_shared<RequestAddBookShelf>(QStringLiteral("[1,2]")), "POST",
            "/union/app-7/collect/book/" + signedTail, R"({"sdk_version":4})", json },
        { "add to shelf, empty body", std::make_shared<RequestAddBookShelf>(QString()), "POST",
            "/union/app-7/collect/book/" + signedTail, R"({"sdk_version":4})", json },
        { "remove from shelf", std::make_shared<RequestDelBook>(88, 0, QStringLiteral("1,2")), "POST",
            "/union/app-7/collect/book/remove/" + signedTail, "bookIds=1%2C2&categoryId=0&sdk_version=4&userId=88", form },
    };
    for (const Case& c : cases) {
        const auto prepared = NetWorkManger::makeRequest(*c.request);
        ASSERT_TRUE(prepared.has_value()) << c.name;
        EXPECT_EQ(prepared->verb, c.verb) << c.name;
        // The signature itself is checked by the hand-worked tests above; here only its place and
        // form matter.
        EXPECT_EQ(withSignMasked(address(*prepared)), base + c.url) << c.name;
        EXPECT_EQ(prepared->body, c.body) << c.name;
        EXPECT_EQ(prepared->request.header(QNetworkRequest::ContentTypeHeader).toByteArray(), c.contentType) << c.name;
        // Every kind gets the same 20000 ms transfer timeout unless it is changed elsewhere.
        EXPECT_EQ(prepared->request.transferTimeout(), 20000) << c.name;
    }
}

TEST(ParameterEncoding, EscapesReservedCharactersAndChinese)
{
    // Unreserved characters and "?" and "/" pass through, other reserved characters, space, "%"
    // and quotes are escaped, and non-ASCII text becomes UTF-8 escapes, four bytes for the emoji.
    const std::pair<QString, QByteArray> cases[] = {
        { ":#[]@", "%3A%23%5B%5D%40" },
        { "!$&'()*+,;=", "%21%24%26%27%28%29%2A%2B%2C%3B%3D" },
        { "?/", "?/" },
        { "-._~AZaz09", "-._~AZaz09" },
        { "a b%c", "a%20b%25c" },
        { "书城", "%E4%B9%A6%E5%9F%8E" },
        { "\U0001F600", "%F0%9F%98%80" },
        { "\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D" },
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(ParameterEncoding::queryEscaped(text), escaped) << text.toStdString();
}

TEST(ParameterEncoding, FormValuesAndFailures)
{
    // Keys are given in reverse order and one contains a space, so the expected output shows
    // sorting, key escaping, booleans as 1 and 0, and an exact 64-bit integer.
    const QVariantMap values { { "z", true }, { "y", false }, { "x", qint64(9007199254740993LL) }, { "w", 2.5 },
        { "v", QStringLiteral("名 字") }, { "a b", 1 } };
    EXPECT_EQ(ParameterEncoding::form(values), QByteArray("a%20b=1&v=%E5%90%8D%20%E5%AD%97&w=2.5&x=9007199254740993&y=0&z=1"));
    // An empty map yields an engaged empty array, not nullopt.
    EXPECT_EQ(ParameterEncoding::form({}), QByteArray());
    // Lists, maps, null values and NaN make form encoding fail with nullopt rather than produce a
    // partial body.
    EXPECT_FALSE(ParameterEncoding::form({ { "list", QVariantList { 1, 2 } } }).has_value());
    EXPECT_FALSE(ParameterEncoding::form({ { "map", QVariantMap { { "a", 1 } } } }).has_value());
    EXPECT_FALSE(ParameterEncoding::form({ { "null", QVariant() } }).has_value());
    EXPECT_FALSE(ParameterEncoding::form({ { "nan", std::nan("") } }).has_value());

    // JSON accepts nested lists and null that form encoding rejects, but still fails on infinity.
    EXPECT_EQ(ParameterEncoding::json({ { "a", QVariantList { 1, "x", QVariant() } }, { "b", true } }),
        QByteArray(R"({"a":[1,"x",null],"b":true})"));
    EXPECT_FALSE(ParameterEncoding::json({ { "inf", std::numeric_limits<double>::infinity() } }).has_value());
}

TEST_F(RequestBuilding, BodyMergingHeadersAndRawData)
{
    CustomRequest merged;
    merged.json = true;
    merged.verb = HTTPMethod::POST;
    merged.paramValues = QVariantMap { { "a", 1 } };
    // The body's sdk_version 5 and a=2 collide with the default 4 and the params' a=1.
    merged.bodyValue = QVariantMap { { "sdk_version", 5 }, { "a", 2 }, { "b", "x" } };
    merged.headerValues = QMap<QString, QString> { { "X-Trace", "t1" } };
    auto prepared = NetWorkManger::makeRequest(merged);
    ASSERT_TRUE(prepared.has_value());
    // Keys come out sorted in the merged JSON.
    EXPECT_EQ(prepared->body, QByteArray(R"({"a":2,"b":"x","sdk_version":5})")) << "the body's values win";
    EXPECT_EQ(prepared->request.rawHeader("X-Trace"), QByteArray("t1"));

    CustomRequest raw;
    // No params and a raw byte body on a GET: the encoded body is empty, so the raw bytes are
    // used.
    raw.bodyValue = QByteArray("raw bytes");
    prepared = NetWorkManger::makeRequest(raw);
    ASSERT_TRUE(prepared.has_value());
    EXPECT_EQ(prepared->body, QByteArray("raw bytes")) << "a GET's empty encoded body takes raw data";
    // Even with no params the query still gains sdk_version after platform.
    EXPECT_TRUE(address(*prepared).endsWith(QLatin1String("&platform=3&sdk_version=4")));

    CustomRequest ownVersion;
    // A descriptor that sets sdk_version itself replaces the default of 4 in the query.
    ownVersion.paramValues = QVariantMap { { "sdk_version", 9 } };
    prepared = NetWorkManger::makeRequest(ownVersion);
    ASSERT_TRUE(prepared.has_value());
    EXPECT_TRUE(address(*prepared).endsWith(QLatin1String("&sdk_version=9"))) << "the descriptor's value wins";
}

TEST_F(RequestBuilding, RequestsThatCannotBeMadeAnswerAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(CustomRequest&)> arrange;
    };
    const Case cases[] = {
        { "no credentials", [](CustomRequest&) {
             SdkCredentials::shared().setAppid(std::nullopt);
             SdkCredentials::shared().setSecret(std::nullopt);
         } },
        { "appid only", [](CustomRequest&) { SdkCredentials::shared().setSecret(std::nullopt); } },
        { "secret only", [](CustomRequest&) { SdkCredentials::shared().setAppid(std::nullopt); } },
        { "no credentials, path without placeholders", [](CustomRequest& r) {
             // The path has no placeholder that needs the appid, yet the build still fails, so a
             // missing appid fails regardless of the path.
             SdkCredentials::shared().setAppid(std::nullopt);
             r.pathValue = QStringLiteral("/lisToRead/sdk/plain");
         } },
        { "invalid address", [](CustomRequest& r) { r.hostValue = QStringLiteral("not an address"); } },
        { "no base address", [](CustomRequest& r) { r.hostValue.clear(); } },
        { "form encoding failure", [](CustomRequest& r) { r.paramValues = QVariantMap { { "ids", QVariantList { 1 } } }; } },
        { "JSON encoding failure", [](CustomRequest& r) {
             r.json = true;
             // NaN cannot be written as JSON, so the JSON body encoding fails.
             r.paramValues = QVariantMap { { "x", std::nan("") } };
         } },
    };
    // A real view, so any indicator or toast would be recorded in feedback.
    QWidget view;
    for (const Case& c : cases) {
        // Re-runs the fixture setup so that credentials removed by the previous case are set
        // again.
        SetUp();
        CustomRequest request;
        c.arrange(request);
        int calls = 0;
        std::optional<ResponResult> result;
        // The failure callback's envelope carries no status, JSON, data or transport error, only a
        // serviceFailure result.
        const auto task = NetWorkManger::request(request, &view, false, [&](const ResponData& envelope) {
            ++calls;
            result = envelope.result();
            EXPECT_FALSE(envelope.status.has_value());
            EXPECT_FALSE(envelope.json.has_value());
            EXPECT_FALSE(envelope.data.has_value());
            EXPECT_FALSE(envelope.error().has_value());
        });
        EXPECT_EQ(task, nullptr) << c.name;
        // The callback must already have run synchronously inside request().
        EXPECT_EQ(calls, 1) << c.name << ": called before request returns";
        EXPECT_EQ(result, ResponResult::serviceFailure) << c.name;
        // A build failure shows neither the indicator nor a toast, even with a view.
        EXPECT_TRUE(feedback->events.isEmpty()) << c.name << ": no indicator, no toast";
    }
}

TEST_F(RequestBuilding, EmptyCredentialsCountAsPresent)
{
    // Empty strings differ from nullopt: the build succeeds and the partner segment is simply
    // empty, giving "sdk//billblard".
    SdkCredentials::shared().setAppid(QString());
    SdkCredentials::shared().setSecret(QString());
    const auto prepared = NetWorkManger::makeRequest(RequestRankList(1));
    ASSERT_TRUE(prepared.has_value());
    EXPECT_TRUE(address(*prepared).startsWith(base + "/lisToRead/sdk//billblard/billboardList/1700000000?sign="));
}

TEST_F(RequestBuilding, DebugOutputNeverHoldsTheSecrets)
{
    ::testing::internal::CaptureStdout();
    NetWorkManger::makeRequest(RequestRankList(1));
    const QString output = QString::fromStdString(::testing::internal::GetCapturedStdout());
    EXPECT_TRUE(output.contains(QStringLiteral("/lisToRead/sdk/app-7/billblard/billboardList/1700000000?sign=AA3E02744FB790A6950F2DDFE726AA9B")))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral(" url:"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("s3cr3t"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QString::fromLatin1(signingConstant))) << output.toStdString();
}

} // namespace moxsdk
