// Windows: LockFileEx on the open file, held by the process and let go by the system
// when the handle closes or the process ends. Built only on Windows.
#include "platform/ExclusiveFileLock.h"

#include <windows.h>

namespace tcezq {

ExclusiveFileLock::ExclusiveFileLock(QString path) : path_(std::move(path)) {}

ExclusiveFileLock::~ExclusiveFileLock()
{
    unlock();
}

ExclusiveFileLock::Outcome ExclusiveFileLock::tryLock()
{
    if (handle_ != -1)
        return Outcome::Taken;
    // FILE_SHARE_DELETE lets the holder remove the file while others have it open;
    // not inherited by programs started from here.
    const HANDLE file = CreateFileW(reinterpret_cast<LPCWSTR>(path_.utf16()), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Outcome::CannotOpen;
    OVERLAPPED whole {};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        const bool held = GetLastError() == ERROR_LOCK_VIOLATION;
        CloseHandle(file);
        return held ? Outcome::HeldElsewhere : Outcome::CannotOpen;
    }
    handle_ = reinterpret_cast<qintptr>(file);
    return Outcome::Taken;
}

void ExclusiveFileLock::unlock()
{
    if (handle_ == -1)
        return;
    DeleteFileW(reinterpret_cast<LPCWSTR>(path_.utf16()));
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

} // namespace tcezq
