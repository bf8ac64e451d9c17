/*
 * Tests ListDecoding against hand-built answers. decodeList gives no value when the answer is not
 * a list at the given member, and an empty list when the list is there but has no books, so a
 * caller can tell a failed answer from an empty page. hasMore reads a boolean hasMore from the
 * data object and gives nothing otherwise.
 */
#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Wraps the JSON as an HTTP 200 transport, with both the raw body and the parsed object set, the
// same shape a real answer has.
ResponData answer(const QByteArray& json)
{
    TransportResponse transport;
    transport.httpCode = 200;
    transport.body = json;
    transport.value = QJsonDocument::fromJson(json).object();
    return ResponData(transport);
}

struct ListCase {
    const char* name;
    QByteArray json;
    const char* member;
    // Books decoded; -1: not a list.
    int count;

    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class ListDecodingTest : public ::testing::TestWithParam<ListCase> { };

TEST_P(ListDecodingTest, TellsNotAListFromAnEmptyList)
{
    const ListCase& c = GetParam();
    // An empty member means data itself must be the array. Any other member means data must be an
    // object holding an array under that name.
    const auto books = ListDecoding::decodeList<BookListModel>(answer(c.json), QLatin1String(c.member));
    if (c.count < 0) {
        EXPECT_FALSE(books.has_value());
    } else {
        ASSERT_TRUE(books.has_value());
        EXPECT_EQ(books->size(), c.count);
    }
}

// A single element that is not an object, or a nonzero code, makes the whole answer "not a list",
// even when data holds an array.
INSTANTIATE_TEST_SUITE_P(Answers, ListDecodingTest,
    ::testing::Values(ListCase { "array", R"({"code":0,"data":[{"id":1},{"id":2}]})", "", 2 },
        ListCase { "emptyArray", R"({"code":0,"data":[]})", "", 0 },
        ListCase { "items", R"({"code":0,"data":{"items":[{"id":1}],"hasMore":true}})", "items", 1 },
        ListCase { "emptyItems", R"({"code":0,"data":{"items":[],"total":0}})", "items", 0 },
        ListCase { "dataNull", R"({"code":0,"data":null})", "", -1 },
        ListCase { "noData", R"({"code":0})", "", -1 },
        ListCase { "objectNotArray", R"({"code":0,"data":{"id":1}})", "", -1 },
        ListCase { "itemsMissing", R"({"code":0,"data":{"total":3}})", "items", -1 },
        ListCase { "itemsNotArray", R"({"code":0,"data":{"items":"[]"}})", "items", -1 },
        ListCase { "arrayWhereItemsExpected", R"({"code":0,"data":[{"id":1}]})", "items", -1 },
        ListCase { "elementNotObject", R"({"code":0,"data":[{"id":1},7]})", "", -1 },
        ListCase { "refused", R"({"code":3,"msg":"no","data":[]})", "", -1 }),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(ListDecoding, HasMoreOnlyWhenTheAnswerSaysSo)
{
    EXPECT_EQ(ListDecoding::hasMore(answer(R"({"code":0,"data":{"items":[],"hasMore":false}})")), false);
    EXPECT_EQ(ListDecoding::hasMore(answer(R"({"code":0,"data":{"items":[],"hasMore":true}})")), true);
    // A hasMore that is not a boolean, such as 0, counts as absent. So does a data value that is
    // an array.
    EXPECT_EQ(ListDecoding::hasMore(answer(R"({"code":0,"data":{"items":[],"hasMore":0}})")), std::nullopt);
    EXPECT_EQ(ListDecoding::hasMore(answer(R"({"code":0,"data":[]})")), std::nullopt);
}

} // namespace

} // namespace moxsdk
