/*
 * Tests KeyedArchiver, which stores a QVariant tree of maps, lists, text, 64-bit integers,
 * doubles, bools, bytes and null as data or as a file. Trees must come back equal and with the
 * same kinds; narrower numbers widen and string lists become variant lists. Kinds it cannot keep
 * are refused without touching an existing file. Damaged, truncated, foreign, or well-formed but
 * unexpected input decodes as absent. As the tests assemble it, an archive is a five-byte header,
 * a two-byte checksum, then a CBOR body.
 */
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QFile>
#include <QPointF>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <limits>

namespace moxsdk {

namespace {

// The printed form names every value's type, so a kind change shows even
// where QVariant's equality would let it pass (1.0 == 1).
void expectSameTree(const QVariant& actual, const QVariant& expected)
{
    // Equal values alone could hide a kind change; the printed form below catches it.
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(printable(actual), printable(expected));
}

QVariantMap sampleTree()
{
    const QVariantMap chapter {
        { QStringLiteral("chapterId"), qint64(3001) },
        { QStringLiteral("chapterName"), QStringLiteral("第一章 “山雨欲来”") },
        { QStringLiteral("isVIP"), false },
        { QStringLiteral("progress"), 0.375 },
    };
    // Covers both qint64 extremes, the smallest positive subnormal double, a whole-number double,
    // null, empty containers, a non-ASCII key and nested lists of maps.
    return QVariantMap {
        { QStringLiteral("largest"), std::numeric_limits<qint64>::max() },
        { QStringLiteral("smallest"), std::numeric_limits<qint64>::min() },
        { QStringLiteral("wholeDouble"), 1.0 },
        { QStringLiteral("tinyDouble"), 5e-324 },
        { QStringLiteral("negative"), qint64(-42) },
        { QStringLiteral("flag"), true },
        { QStringLiteral("bytes"), QByteArray("\x00\xff\x10", 3) },
        { QStringLiteral("nothing"), QVariant::fromValue(nullptr) },
        { QStringLiteral("emptyText"), QString() },
        { QStringLiteral("emptyMap"), QVariantMap() },
        { QStringLiteral("emptyList"), QVariantList() },
        { QStringLiteral("书名"), QStringLiteral("重生之都市修仙") },
        { QStringLiteral("volumes"), QVariantList { QVariantMap { { QStringLiteral("chapterList"), QVariantList { chapter, chapter } } } } },
    };
}

} // namespace

TEST(KeyedArchiver, TreesRoundTripThroughAFileWithTheirKinds)
{
    QTemporaryDir dir;
    const QVariant roots[] = {
        sampleTree(),
        QVariantList { QStringLiteral("搜索"), QStringLiteral("历史") },
        QStringLiteral("文本"),
        qint64(7),
        2.5,
        false,
        QVariantMap(),
        // A service text cut inside an emoji: its unpaired surrogate is kept.
        QStringLiteral("笑\U0001F600").chopped(1),
        QVariantMap { { QStringLiteral("\U0001F600").sliced(1), QVariantList { QStringLiteral("a\U0001F600b").remove(1, 1) } } },
    };
    for (const QVariant& root : roots) {
        SCOPED_TRACE(printable(root).toStdString());
        // Every root is written to the same path, each archive replacing the previous one.
        const QString path = dir.filePath(QStringLiteral("archive"));
        ASSERT_TRUE(KeyedArchiver::archiveRootObject(root, path));
        const std::optional<QVariant> decoded = KeyedArchiver::unarchiveObject(path);
        ASSERT_TRUE(decoded.has_value());
        expectSameTree(*decoded, root);
    }
}

TEST(KeyedArchiver, NarrowNumbersAndStringListsComeBackInTheirArchivedKinds)
{
    const QVariantMap given {
        { QStringLiteral("int"), 5 },
        { QStringLiteral("uint"), 6u },
        { QStringLiteral("float"), 0.5f },
        { QStringLiteral("words"), QStringList { QStringLiteral("a"), QStringLiteral("b") } },
    };
    // int and uint widen to qint64; 0.5 is exact as both float and double, so the widened value
    // compares equal.
    const QVariantMap expected {
        { QStringLiteral("int"), qint64(5) },
        { QStringLiteral("uint"), qint64(6) },
        { QStringLiteral("float"), 0.5 },
        { QStringLiteral("words"), QVariantList { QStringLiteral("a"), QStringLiteral("b") } },
    };
    const std::optional<QByteArray> data = KeyedArchiver::archivedData(given);
    ASSERT_TRUE(data.has_value());
    const std::optional<QVariant> decoded = KeyedArchiver::unarchiveObjectWithData(*data);
    ASSERT_TRUE(decoded.has_value());
    expectSameTree(*decoded, expected);
}

TEST(KeyedArchiver, KindsItCannotKeepAreRefusedAndLeaveTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive"));
    // An archive is written first, so the refused writes can be shown to leave it in place.
    ASSERT_TRUE(KeyedArchiver::archiveRootObject(QStringLiteral("old"), path));
    const QVariant refused[] = {
        QVariant(QPointF(1, 2)),
        QVariantMap { { QStringLiteral("nested"), QVariantList { QVariant(QUrl(QStringLiteral("http://127.0.0.1/"))) } } },
        QVariant(std::numeric_limits<quint64>::max()),
    };
    for (const QVariant& value : refused) {
        SCOPED_TRACE(printable(value).toStdString());
        EXPECT_FALSE(KeyedArchiver::archivedData(value).has_value());
        EXPECT_FALSE(KeyedArchiver::archiveRootObject(value, path));
    }
    EXPECT_EQ(KeyedArchiver::unarchiveObject(path), QVariant(QStringLiteral("old")));
}

TEST(KeyedArchiver, DamagedTruncatedAndForeignDataDecodeAsAbsent)
{
    const QByteArray good = *KeyedArchiver::archivedData(sampleTree());
    QByteArray flipped = good;
    // Flips one bit in the middle byte, which the stored checksum is expected to catch.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    QByteArray newerVersion = good;
    // Sets the last of the five header bytes, which this case treats as the version, to 2.
    newerVersion[4] = 2;
    QByteArray random(512, '\0');
    // A fixed seed makes the random bytes the same on every run.
    QRandomGenerator generator(20261214);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    // Random bytes behind a correct five-byte header, so decoding gets past the header and must
    // fail later.
    QByteArray randomWithMagic = good.left(5) + random;

    struct Case {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        { "a byte flipped in the body", flipped },
        { "truncated by one byte", good.chopped(1) },
        { "truncated to half", good.left(good.size() / 2) },
        { "header only", good.left(7) },
        { "trailing bytes", good + QByteArray("\x01", 1) },
        { "newer version", newerVersion },
        { "empty", QByteArray() },
        { "random bytes", random },
        { "random bytes after the magic", randomWithMagic },
        { "JSON text", QByteArray(R"({"code":0,"data":{"id":1}})") },
        { "bare CBOR", QByteArray("\xa1\x61\x61\x01", 4) },
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(KeyedArchiver::unarchiveObjectWithData(c.data).has_value());
        // Each case is also written to its own file, named after the case, and read back through
        // the file path.
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.data);
        file.close();
        EXPECT_FALSE(KeyedArchiver::unarchiveObject(path).has_value());
    }
    EXPECT_FALSE(KeyedArchiver::unarchiveObject(dir.filePath(QStringLiteral("missing"))).has_value());
    // A folder path is not readable as an archive.
    EXPECT_FALSE(KeyedArchiver::unarchiveObject(dir.path()).has_value());
}

TEST(KeyedArchiver, WellFormedCborOfForeignKindsDecodesAsAbsent)
{
    // Bodies under a correct header that archives never write: a tag
    // (date/time), the tag of text kept as UTF-16 around an odd number of
    // bytes and around text, undefined, a map with an integer key, arrays
    // nested far deeper than any tree the kit keeps.
    const QByteArray header = KeyedArchiver::archivedData(true)->left(5);
    const QByteArray bodies[] = {
        QByteArray("\xc1\x1a\x51\x4b\x67\xb0", 6),
        QByteArray("\xda\x00\x4d\x58\x55\x43\x3d\xd8\x00", 9),
        QByteArray("\xda\x00\x4d\x58\x55\x62\x61\x62", 8),
        QByteArray("\xf7", 1),
        QByteArray("\xa1\x01\x02", 3),
        QByteArray(100000, '\x81') + '\x00',
    };
    for (const QByteArray& body : bodies) {
        // Only the first eight bytes go into the trace, which keeps the deeply nested body's
        // message short.
        SCOPED_TRACE(body.left(8).toHex().toStdString());
        // The checksum is written high byte first, between the header and the body.
        const quint16 sum = qChecksum(body, Qt::ChecksumIso3309);
        const QByteArray data = header + char(sum >> 8) + char(sum & 0xff) + body;
        EXPECT_FALSE(KeyedArchiver::unarchiveObjectWithData(data).has_value());
    }
}

} // namespace moxsdk
