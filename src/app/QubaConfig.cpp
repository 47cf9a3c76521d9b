/*
 * Reads the database-location keys of [QUBA] into a value object, filling defaults. The tables
 * server falls back to Servidor, the server's tables folder to the QUBA_8 root of
 * Caminho_Base_Dados, the local tables folder to Diretorio_Servidor, and the server system to
 * WINDOWS.
 */
#include "app/QubaConfig.h"

#include "app/ConfigLocator.h"
#include "app/IniFile.h"

namespace tcezq {

QString quba8Root(const QString& folder)
{
    const QString mark = QStringLiteral("QUBA_8");
    const qsizetype at = folder.indexOf(mark, 0, Qt::CaseInsensitive);
    if (at < 0)
        return folder;
    // Example: "e:\dados\quba_8\base\" yields "e:\dados\QUBA_8", with any trailing separator
    // dropped.
    return folder.left(at) + mark;
}

QubaConfig::QubaConfig() : serverSystem_(QStringLiteral("WINDOWS")) {}

QubaConfig::QubaConfig(const IniFile& ini) : iniPath_(ini.path())
{
    const QString s = QStringLiteral("QUBA");
    fiscalYear_ = ini.value(s, QStringLiteral("Ano"));
    server_ = ini.value(s, QStringLiteral("Servidor"));
    dll_ = ini.value(s, QStringLiteral("DLL"));
    // The default is server_ as already read, so Servidor must be read before this line.
    tablesServer_ = ini.value(s, QStringLiteral("ServidorTABDEF"), server_);
    serverSystem_ = ini.value(s, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    databaseFolderOnServer_ = ini.value(s, QStringLiteral("Caminho_Base_Dados"));
    databaseFolderHere_ = ini.value(s, QStringLiteral("Diretorio_Servidor"));
    // Uses the database folder read on the line above, so the order of these reads matters.
    tablesFolderOnServer_ = ini.value(s, QStringLiteral("Caminho_Base_Dados_TABDEF"), quba8Root(databaseFolderOnServer_));
    tablesFolderHere_ = ini.value(s, QStringLiteral("Diretorio_Servidor_TABDEF"));
    // A value of only blanks is replaced here as well.
    if (tablesFolderHere_.trimmed().isEmpty())
        tablesFolderHere_ = databaseFolderHere_;
}

QubaConfig QubaConfig::read(const QString& programFolder, const QProcessEnvironment& env)
{
    return QubaConfig(IniFile(configFilePath(programFolder, env)));
}

QString QubaConfig::serverSeparator() const
{
    // The comparison is exact: "linux" or "Linux" gives "\".
    return serverSystem_ == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
}

} // namespace tcezq
