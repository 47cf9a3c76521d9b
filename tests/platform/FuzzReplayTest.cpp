// Every seed of the fuzz corpus and every input a fuzz run kept (tests/fuzz/), read
// again through the readers the fuzz targets drive: each is read or refused with
// AppError; a crash or another exception fails here.
#include "FuzzReaders.h"

#include "platform/AppError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <exception>
#include <gtest/gtest.h>

using namespace tcezq;

namespace {

QStringList inputsOf(const QString& target)
{
    QStringList files;
    for (const char* set : {"corpus", "crashes"}) {
        QDirIterator it(QStringLiteral(TCEZQ_SOURCE_DIR "/tests/fuzz/%1/%2").arg(QLatin1String(set), target),
                        QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String("/.gitkeep")))
                files << path;
        }
    }
    files.sort();
    return files;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

template <typename Read>
void replay(const QString& target, Read read)
{
    const QStringList files = inputsOf(target);
    ASSERT_FALSE(files.isEmpty()) << target.toStdString();
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        try {
            read(bytesOf(path));
        } catch (const AppError& e) {
            EXPECT_FALSE(e.message().isEmpty());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an AppError: " << e.what();
        }
    }
}

} // namespace

TEST(FuzzReplay, DataPacketInputsAreReadOrRefused)
{
    replay(QStringLiteral("datapacket"), [](const QByteArray& bytes) { fuzz::readDataPacket(bytes); });
}

TEST(FuzzReplay, IniInputsAreReadOrRefused)
{
    QTemporaryDir folder;
    replay(QStringLiteral("ini"), [&](const QByteArray& bytes) { fuzz::readIni(bytes, folder.path()); });
}
