#pragma once
// The readers the fuzz targets drive, shared with the test that replays the corpus and
// every input a fuzz run kept: each returns normally or throws AppError.
#include <QByteArray>
#include <QString>

namespace tcezq::fuzz {

// A client-dataset document held in memory, read into a table; every cell is looked at.
void readDataPacket(const QByteArray& bytes);

// bytes written as QUBA.INI into folder, read through IniFile (values of the keys the
// program reads), then one key written back and read again.
void readIni(const QByteArray& bytes, const QString& folder);

} // namespace tcezq::fuzz
