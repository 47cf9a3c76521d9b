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
    return folder.left(at) + mark;
}

QubaConfig::QubaConfig() : soServidor_(QStringLiteral("WINDOWS")) {}

QubaConfig::QubaConfig(const IniFile& ini) : iniPath_(ini.path())
{
    const QString s = QStringLiteral("QUBA");
    fiscalYear_ = ini.value(s, QStringLiteral("Ano"));
    servidor_ = ini.value(s, QStringLiteral("Servidor"));
    dll_ = ini.value(s, QStringLiteral("DLL"));
    servidorTabdef_ = ini.value(s, QStringLiteral("ServidorTABDEF"), servidor_);
    soServidor_ = ini.value(s, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    caminhoBaseDados_ = ini.value(s, QStringLiteral("Caminho_Base_Dados"));
    diretorioServidor_ = ini.value(s, QStringLiteral("Diretorio_Servidor"));
    caminhoBaseDadosTabdef_ = ini.value(s, QStringLiteral("Caminho_Base_Dados_TABDEF"), quba8Root(caminhoBaseDados_));
    diretorioServidorTabdef_ = ini.value(s, QStringLiteral("Diretorio_Servidor_TABDEF"));
    if (diretorioServidorTabdef_.trimmed().isEmpty())
        diretorioServidorTabdef_ = diretorioServidor_;
}

QubaConfig QubaConfig::read(const QString& programFolder, const QProcessEnvironment& env)
{
    return QubaConfig(IniFile(configFilePath(programFolder, env)));
}

QString QubaConfig::serverSeparator() const
{
    return soServidor_ == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
}

} // namespace tcezq
