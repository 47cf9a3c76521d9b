#include "platform/ExclusiveFileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tcezq {

ExclusiveFileLock::ExclusiveFileLock(QString path)
    : path_(std::move(path))
{
}

ExclusiveFileLock::~ExclusiveFileLock()
{
    unlock();
}

ExclusiveFileLock::Outcome ExclusiveFileLock::tryLock()
{
    if (handle_ != -1)
        return Outcome::Taken;
    const QByteArray name = QFile::encodeName(path_);
    // The holder removes the file when it lets go: a file taken just before that is
    // no longer the one at the path, and is opened again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Not inherited by programs started from here, which would keep the lock.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
        if (fd < 0)
            return Outcome::CannotOpen;
        int locked;
        do
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Outcome::HeldElsewhere : Outcome::CannotOpen;
        }
        struct stat opened {};
        struct stat atPath {};
        if (::fstat(fd, &opened) == 0 && ::stat(name.constData(), &atPath) == 0 && opened.st_dev == atPath.st_dev
            && opened.st_ino == atPath.st_ino) {
            handle_ = fd;
            return Outcome::Taken;
        }
        ::close(fd);
    }
    return Outcome::HeldElsewhere;
}

void ExclusiveFileLock::unlock()
{
    if (handle_ == -1)
        return;
    // Removed while still held, so that nobody locks the file that is going away.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(int(handle_));
    handle_ = -1;
}

} // namespace tcezq
