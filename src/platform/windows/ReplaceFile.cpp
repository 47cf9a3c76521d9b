// Windows: MoveFileEx replacing the existing file, written through before it returns.
// Built only on Windows.
#include "platform/ReplaceFile.h"

#include <windows.h>

namespace tcezq {

bool replaceFile(const QString& from, const QString& to, QString* reason)
{
    if (MoveFileExW(reinterpret_cast<LPCWSTR>(from.utf16()), reinterpret_cast<LPCWSTR>(to.utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    *reason = text ? QString::fromWCharArray(text).trimmed() : QStringLiteral("erro do sistema");
    LocalFree(text);
    return false;
}

} // namespace tcezq
