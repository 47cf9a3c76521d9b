#pragma once
// A lock the operating system holds for the process that took it (flock on an open
// file; LockFileEx on Windows): it goes when the holder closes it or ends in any way, a crash or a kill
// included. What the lock file holds is never read, so a file left behind by a
// program that is gone, empty, garbled or old, never keeps anyone out.
#include <QString>
#include <QtGlobal>

namespace tcezq {

class ExclusiveFileLock {
public:
    enum class Outcome { Taken, HeldElsewhere, CannotOpen };

    explicit ExclusiveFileLock(QString path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // Takes the lock without waiting (creating the file when it is missing).
    Outcome tryLock();
    // Removes the lock file and lets the lock go; also done by the destructor.
    void unlock();
    bool isLocked() const { return handle_ != -1; }

private:
    QString path_;
    qintptr handle_ = -1;   // the open file: a descriptor, or a Windows HANDLE
};

} // namespace tcezq
