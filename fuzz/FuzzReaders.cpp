#include "FuzzReaders.h"

#include "platform/AppError.h"
#include "app/IniFile.h"
#include "platform/DataPacket.h"
#include "platform/MemTable.h"

#include <QFile>
#include <QVariant>

namespace tcezq::fuzz {

void readDataPacket(const QByteArray& bytes)
{
    const MemTable table = DataPacket::read(bytes, QStringLiteral("fuzz.xml"));
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.fieldCount(); ++c)
            (void)table.value(r, c).toString();
    // What was read can be written back (or is refused with AppError), and reads again.
    QByteArray written;
    try {
        written = DataPacket::write(table);
    } catch (const AppError&) {
        return;
    }
    (void)DataPacket::read(written, QStringLiteral("fuzz-written.xml"));
}

void readIni(const QByteArray& bytes, const QString& folder)
{
    const QString path = folder + QStringLiteral("/QUBA.INI");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw AppError(QStringLiteral("cannot write ") + path);
        file.write(bytes);
    }
    IniFile ini(path);
    for (const char* key : {"Ano", "Caminho_Base_Dados", "Usuario_BD", "Senha_BD", "TERMINAL_SERVICES", ""})
        (void)ini.value(QStringLiteral("QUBA"), QString::fromLatin1(key));
    (void)ini.value(QString(), QString());
    (void)ini.contains(QStringLiteral("Diretorios"), QStringLiteral("TD"));
    // Writing one key keeps every other line: the file then reads with that key set.
    ini.setValue(QStringLiteral("QUBA"), QStringLiteral("Ano"), QStringLiteral("2014"));
    IniFile again(path);
    (void)again.value(QStringLiteral("QUBA"), QStringLiteral("Ano"));
}

} // namespace tcezq::fuzz
