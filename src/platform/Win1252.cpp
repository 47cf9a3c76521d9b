/*
 * Converts between QString and Windows-1252 bytes. Bytes outside 0x80..0x9F map to the same code,
 * and those inside it go through kHigh. toWin1252 writes '?' for a character with no byte, and
 * fitsWin1252 reports beforehand whether any such character occurs.
 */
#include "platform/Win1252.h"

#include <array>

namespace tcezq {
namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (they map to the
// C1 control of the same value, as Windows does).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Returns the byte for a UTF-16 unit, or -1 when none exists. Undefined slots in the table give
// back their own code, so those units round-trip.
int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return 0x80 + i;
        if (kHigh[i] == 0 && c == 0x80 + i)
            return c;
    }
    return -1;
}

} // namespace

QByteArray toWin1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const int b = byteFor(ch.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

QString fromWin1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char raw : bytes) {
        const auto b = static_cast<unsigned char>(raw);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            out.append(QChar(kHigh[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

bool fitsWin1252(const QString& text)
{
    for (QChar ch : text)
        if (byteFor(ch.unicode()) < 0)
            return false;
    return true;
}

} // namespace tcezq
