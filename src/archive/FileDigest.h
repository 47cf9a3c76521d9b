#pragma once
// The figures the archive keeps of a file: its line count (line feeds), its size and
// its SHA-256, taken as the bytes go by.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QtGlobal>

namespace tcezq::archive {

class FileDigest {
public:
    void add(const QByteArray& bytes);

    qint64 lines() const { return lines_; }
    qint64 bytes() const { return bytes_; }
    // Hex, lower case.
    QString sha256() const;

private:
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    qint64 lines_ = 0;
    qint64 bytes_ = 0;
};

// Reads the file at path into digest. False with error set ("não foi possível ler
// ...") when it cannot be read.
bool digestFile(const QString& path, FileDigest& digest, QString& error);

} // namespace tcezq::archive
