// The folder lock is held by the system for a living process, never read from the file.
#include "platform/ExclusiveFileLock.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tcezq;

namespace {

void writeLeftover(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

TEST(ExclusiveFileLock, ALeftoverFileOfAnyContentOrAgeIsTakenAndRemovedOnUnlock)
{
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        const char* name;
        QByteArray content;
        QDateTime modified;
    };
    const Case cases[] = {
        {"empty", {}, now},
        {"garbage", QByteArray("\x00\xff\x13garbled lock\n\x01", 17), now},
        {"another program's pid, two days old", QByteArray("1\ntcezq-cli\nhost\n"), now.addDays(-2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral(".tcezq-geracao.lock"));
        writeLeftover(path, c.content, c.modified);
        {
            ExclusiveFileLock lock(path);
            EXPECT_EQ(lock.tryLock(), ExclusiveFileLock::Outcome::Taken);
            EXPECT_TRUE(lock.isLocked());
        }
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Another open of the file (as another run makes) is refused while the lock is held, and
// taken once it is let go.
TEST(ExclusiveFileLock, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(".tcezq-geracao.lock"));
    ExclusiveFileLock first(path);
    ASSERT_EQ(first.tryLock(), ExclusiveFileLock::Outcome::Taken);
    ExclusiveFileLock second(path);
    EXPECT_EQ(second.tryLock(), ExclusiveFileLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.isLocked());
    first.unlock();
    EXPECT_EQ(second.tryLock(), ExclusiveFileLock::Outcome::Taken);
}

// A process that holds the lock and dies (no unlock, no clean-up) leaves its file
// behind; the system has let the lock go with it.
TEST(ExclusiveFileLock, TheLockOfAProcessThatDiedIsFree)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(".tcezq-geracao.lock"));
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ExclusiveFileLock held(path);
        const char taken = held.tryLock() == ExclusiveFileLock::Outcome::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        char c;
        (void)!::read(release[0], &c, 1);
        ::_exit(0); // no destructor: the file stays
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    {
        ExclusiveFileLock meanwhile(path);
        EXPECT_EQ(meanwhile.tryLock(), ExclusiveFileLock::Outcome::HeldElsewhere);
    }
    (void)!::write(release[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(QFile::exists(path));
    ExclusiveFileLock after(path);
    EXPECT_EQ(after.tryLock(), ExclusiveFileLock::Outcome::Taken);
    for (const int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
}
