#pragma once
// Windows-1252, the single-byte code page of the court files, QUBA.INI and the
// documents the accounting product writes.
#include <QByteArray>
#include <QString>

namespace tcezq {

// Characters with no Windows-1252 byte become '?'.
QByteArray toWin1252(const QString& text);
QString fromWin1252(const QByteArray& bytes);
// True when every character of text has a Windows-1252 byte.
bool fitsWin1252(const QString& text);

} // namespace tcezq
