/*
 * Feeds bytes into a running SHA-256 while counting line feeds and bytes, and reads a whole file
 * through it in 1 MiB chunks.
 */
#include "archive/FileDigest.h"

#include <QDir>
#include <QFile>

namespace tcezq::archive {

void FileDigest::add(const QByteArray& bytes)
{
    hash_.addData(bytes);
    // Only line feeds are counted, so a last line without one adds nothing: "a\nb" counts 1.
    lines_ += bytes.count('\n');
    bytes_ += bytes.size();
}

QString FileDigest::sha256() const
{
    return QString::fromLatin1(hash_.resultView().toByteArray().toHex());
}

bool digestFile(const QString& path, FileDigest& digest, QString& error)
{
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) {
        for (;;) {
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty())
                break;
            digest.add(chunk);
        }
        // An empty chunk ends the loop both at end of file and on a read error; the error state
        // tells them apart.
        if (in.error() == QFileDevice::NoError)
            return true;
    }
    error = QStringLiteral("não foi possível ler %1 (%2)").arg(QDir::toNativeSeparators(path), in.errorString());
    return false;
}

} // namespace tcezq::archive
