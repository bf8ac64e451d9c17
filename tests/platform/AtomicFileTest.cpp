/*
 * Checks that AtomicFile::write replaces a file's contents in one step, leaves no temporary file
 * beside the target, and keeps the old file when a write fails. It also checks that the call
 * refuses paths it cannot write and applies the requested permissions. A failed write is forced
 * with FileSizeLimit, which lowers the process's file-size limit for one scope. That works even
 * when permission bits would not stop the process.
 */
#include "ReaderMoxSDK/platform/foundation/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace moxsdk {

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// contents.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Caps the size of any file this process writes, so a write fails even as
// root (permission bits do not stop root). Restores the limit on exit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it
        // makes the write fail with an error instead.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes; the hard limit is kept, so the destructor can raise the
        // soft limit back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(AtomicFile::write(path, "old"));
    ASSERT_TRUE(AtomicFile::write(path, "new contents"));
    EXPECT_EQ(contents(path), QByteArray("new contents"));
    // QDir::Hidden is included so that a leftover temporary file with a leading dot would also be
    // listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("target") });
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileInPlace)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(AtomicFile::write(target, "old"));
    // 64 KiB is far over the 1024-byte limit, so writing the replacement must fail.
    const QByteArray large(64 * 1024, 'x');
    {
        // Scoped so that the limit is lifted before the old contents are read back.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(AtomicFile::write(target, large));
    }
    EXPECT_EQ(contents(target), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("target") });
}

TEST(AtomicFile, RefusesPathsItCannotWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(AtomicFile::write(dir.filePath(QStringLiteral("plain")), "file"));
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        { "target is a folder", dir.filePath(QStringLiteral("folder")) },
        { "parent is a file", dir.filePath(QStringLiteral("plain/child")) },
        { "parent is missing", dir.filePath(QStringLiteral("missing/child")) },
        { "empty path", QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(AtomicFile::write(c.path, "data"));
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("plain"))), QByteArray("file"));
    // The folder is a directory and so not listed under QDir::Files; any stray temporary file
    // would be.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("plain") });
}

TEST(AtomicFile, GivesTheFileTheRequestedPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secret"));
    ASSERT_TRUE(AtomicFile::write(path, "one"));
    // Opens the file to others first, so the check shows that the write sets permissions rather
    // than keeping the old ones.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther));
    ASSERT_TRUE(AtomicFile::write(path, "two", QFile::ReadOwner | QFile::WriteOwner));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    // Masking with 0777 drops the file-type bits; 0600 is read and write for the owner only.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(contents(path), QByteArray("two"));
}

} // namespace moxsdk
