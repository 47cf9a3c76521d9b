// Windows: a folder by its attributes; a device or a pipe (NUL, CON, COM1, \\.\pipe\...)
// by the kind of the handle that opening it gives. Built only on Windows.
#include "platform/RegularFile.h"

#include <windows.h>

namespace tcezq {
namespace {

enum class Kind { Missing, Regular, Folder, Pipe, Device };

Kind kindOf(const QString& path)
{
    if (path.isEmpty())
        return Kind::Missing;
    const auto name = reinterpret_cast<LPCWSTR>(path.utf16());
    const DWORD attributes = GetFileAttributesW(name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Kind::Folder;
    // Opened for nothing but its attributes: no read that could wait on a pipe.
    const HANDLE h = CreateFileW(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return attributes == INVALID_FILE_ATTRIBUTES ? Kind::Missing : Kind::Regular;
    const DWORD type = GetFileType(h);
    CloseHandle(h);
    if (type == FILE_TYPE_PIPE)
        return Kind::Pipe;
    if (type == FILE_TYPE_CHAR)
        return Kind::Device;
    return Kind::Regular;
}

} // namespace

bool isSpecialFile(const QString& path)
{
    const Kind kind = kindOf(path);
    return kind != Kind::Missing && kind != Kind::Regular;
}

QString specialFileKind(const QString& path)
{
    switch (kindOf(path)) {
    case Kind::Missing: return QStringLiteral("inexistente");
    case Kind::Folder: return QStringLiteral("uma pasta");
    case Kind::Pipe: return QStringLiteral("um FIFO (pipe nomeado)");
    case Kind::Device: return QStringLiteral("um dispositivo");
    case Kind::Regular: break;
    }
    return QStringLiteral("um arquivo comum");
}

} // namespace tcezq
