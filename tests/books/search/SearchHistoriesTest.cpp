/*
 * Tests SearchHistories, a newest-first list of search queries kept in a file at a given path.
 * Each table case seeds the file through one instance and changes it through a second instance. It
 * then checks the list three ways: in memory, as a fresh instance reads it back, and as
 * KeyedArchiver unarchives the raw file. The second test hands the constructor missing, damaged or
 * wrongly typed files and expects an empty history that the next submit overwrites.
 */
#include "ReaderMoxSDK/books/search/SearchHistories.h"

#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace moxsdk {

namespace {

// Builds "查询1" up to "查询<count>" in ascending order, giving an empty list for a count of zero or
// less. With a count of 10 the last entry is "查询10", which the maximum-size cases either resubmit
// or expect to be dropped.
QStringList numbered(int count)
{
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(QStringLiteral("查询%1").arg(i));
    return entries;
}

// The history's rules, each checked in memory and in the file a new reader finds.
TEST(SearchHistoriesTest, KeepsQueriesNewestFirstWithoutDuplicatesUpToTen)
{
    // One table row: the list written before the change (newest first), the change applied to a
    // freshly loaded history, and the list expected afterwards.
    struct Case {
        const char* name;
        QStringList stored;
        std::function<void(SearchHistories&)> change;
        QStringList expected;
    };
    // The queries mix Chinese text, ASCII with "+" and a lone "?", so the stored file carries
    // punctuation as well as non-ASCII text.
    const QString a = QStringLiteral("三体"), b = QStringLiteral("a+b"), c = QStringLiteral("剑来"), d = QStringLiteral("?");
    const Case cases[] = {
        { "first query", {}, [&](SearchHistories& h) { h.submit(a); }, { a } },
        { "newest first", {}, [&](SearchHistories& h) { h.submit(a); h.submit(b); h.submit(c); }, { c, b, a } },
        { "a third entry again moves to the front", { a, b, c }, [&](SearchHistories& h) { h.submit(c); }, { c, a, b } },
        { "the front entry again changes nothing", { a, b }, [&](SearchHistories& h) { h.submit(a); }, { a, b } },
        { "an eleventh query drops the oldest", numbered(10), [](SearchHistories& h) { h.submit(QStringLiteral("新")); },
            QStringList { QStringLiteral("新") } + numbered(9) },
        { "a known query at the maximum keeps ten", numbered(10), [](SearchHistories& h) { h.submit(QStringLiteral("查询10")); },
            QStringList { QStringLiteral("查询10") } + numbered(9) },
        { "delete one entry", { a, b, c }, [&](SearchHistories& h) { EXPECT_TRUE(h.remove(b)); }, { a, c } },
        { "delete the entry a row showed after the list moved", { a, b, c },
            [&](SearchHistories& h) {
                // Trace: {a, b, c} plus d gives {d, a, b, c}, so c moves from index 2 to 3 and
                // removing it by value must still find it.
                h.submit(d); // the row of c is now one further down
                EXPECT_TRUE(h.remove(c));
            },
            { d, a, b } },
        { "delete an entry already gone", { a, b }, [&](SearchHistories& h) { EXPECT_FALSE(h.remove(c)); }, { a, b } },
        { "delete the only entry", { a }, [&](SearchHistories& h) { h.remove(a); }, {} },
        { "clear all", { a, b, c }, [](SearchHistories& h) { h.clear(); }, {} },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own temporary folder, so no case sees another's file; the "MoxSdk"
        // subfolder does not exist yet, so the first write has to create it.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("MoxSdk/SDKSearchhistories.plist"));
        // An empty stored list writes nothing, so those cases start with no file at all.
        if (!test.stored.isEmpty()) {
            SearchHistories seed(path);
            // Stored lists are newest first and each submit goes to the front, so submitting from
            // the back rebuilds the given order: {a, b, c} is submitted as c, b, a.
            for (auto it = test.stored.crbegin(); it != test.stored.crend(); ++it)
                seed.submit(*it);
        }
        SearchHistories histories(path);
        // An assertion rather than an expectation, because if the seed did not read back unchanged
        // the expected lists after the change would not hold.
        ASSERT_EQ(histories.entries(), test.stored);
        test.change(histories);
        EXPECT_EQ(histories.entries(), test.expected);
        // A third instance reads the file, showing the change was written and not only held in
        // memory.
        EXPECT_EQ(SearchHistories(path).entries(), test.expected) << "the file holds the same list";
        // The raw archive must decode to the same string list; in the delete-the-only-entry and
        // clear cases the file must still exist.
        const std::optional<QVariant> archived = KeyedArchiver::unarchiveObject(path);
        ASSERT_TRUE(archived.has_value()) << "an empty history is written as an empty list";
        EXPECT_EQ(archived->toStringList(), test.expected);
    }
}

// A file that is missing, damaged or holds anything but texts starts an
// empty history, which the next change writes over.
TEST(SearchHistoriesTest, AnUnreadableFileReadsAsEmpty)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SDKSearchhistories.plist"));
    // The fresh folder has no file yet.
    EXPECT_TRUE(SearchHistories(path).isEmpty()) << "missing";

    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Plain bytes that are not an archive.
    damaged.write("not an archive");
    damaged.close();
    EXPECT_TRUE(SearchHistories(path).isEmpty()) << "damaged";

    // A list whose second element is an integer; the whole list is rejected, not only the number.
    ASSERT_TRUE(KeyedArchiver::archiveRootObject(QVariantList { QStringLiteral("书"), 7 }, path));
    EXPECT_TRUE(SearchHistories(path).isEmpty()) << "a number among the texts";
    // A map root is valid as an archive but is not a list.
    ASSERT_TRUE(KeyedArchiver::archiveRootObject(QVariantMap { { QStringLiteral("k"), QStringLiteral("v") } }, path));
    SearchHistories histories(path);
    EXPECT_TRUE(histories.isEmpty()) << "not a list";
    // Submitting to the history read from the map file replaces that file with a one-entry list.
    histories.submit(QStringLiteral("书"));
    EXPECT_EQ(SearchHistories(path).entries(), QStringList { QStringLiteral("书") });
}

} // namespace

} // namespace moxsdk
