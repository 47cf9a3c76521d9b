// A folder, a FIFO or a device where a document or QUBA.INI should be: the readers
// answer at once (opening a FIFO would wait for a writer; a device may never end).
#include "platform/AppError.h"
#include "app/IniFile.h"
#include "platform/DataPacket.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tcezq;

namespace {

struct Special {
    const char* name;
    const char* kind;
    void (*make)(const QString& path);
};

const Special kSpecials[] = {
    {"folder", "uma pasta", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
    {"FIFO", "um FIFO (pipe nomeado)",
     [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
    {"device", "um dispositivo", [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); }},
};

} // namespace

TEST(SpecialFileRead, DocumentsAreRefusedNamingTheFile)
{
    for (const Special& s : kSpecials) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CODRE_TCE_ZQ.XML"));
        s.make(path);
        EXPECT_TRUE(isSpecialFile(path));
        try {
            DataPacket::readFile(path);
            ADD_FAILURE() << "read";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O arquivo \"%1\" não pode ser lido: é %2, não um documento.")
                                       .arg(path, QString::fromUtf8(s.kind)));
        }
    }
}

TEST(SpecialFileRead, TheConfigurationReadsAsEmptyAndIsNeverWritten)
{
    for (const Special& s : kSpecials) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QUBA.INI"));
        s.make(path);
        IniFile ini(path);
        EXPECT_FALSE(ini.exists());
        EXPECT_EQ(ini.value(QStringLiteral("QUBA"), QStringLiteral("Ano"), QStringLiteral("-")), QStringLiteral("-"));
        EXPECT_THROW(ini.setValue(QStringLiteral("QUBA"), QStringLiteral("Ano"), QStringLiteral("2014")), AppError);
    }
    // A regular file and a missing one are not special.
    QTemporaryDir dir;
    EXPECT_FALSE(isSpecialFile(dir.filePath(QStringLiteral("none"))));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    EXPECT_FALSE(isSpecialFile(plain.fileName()));
}
