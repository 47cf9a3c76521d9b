#pragma once
// The database-location keys of [QUBA] in QUBA.INI, with their defaults applied.
// A value object: read it, use it, read again when the file may have changed.
#include <QProcessEnvironment>
#include <QString>

namespace tcezq {

class IniFile;

// root(X): the text before the first "QUBA_8" of X (found without regard to case)
// followed by "QUBA_8" in upper case; X itself when it holds no "QUBA_8".
// quba8Root("d:\quba_8\base\") is "d:\QUBA_8".
QString quba8Root(const QString& folder);

class QubaConfig {
public:
    // Every key absent.
    QubaConfig();
    explicit QubaConfig(const IniFile& ini);
    // The QUBA.INI the configuration folder lookup chooses for programFolder.
    static QubaConfig read(const QString& programFolder,
                           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

    QString fiscalYear() const { return fiscalYear_; }                 // "Ano", fiscal year
    QString servidor() const { return servidor_; }       // "Servidor"; empty: local installation
    QString dll() const { return dll_; }                 // "DLL", database client library
    QString servidorTabdef() const { return servidorTabdef_; }         // default: Servidor
    QString soServidor() const { return soServidor_; }                 // default: "WINDOWS"
    QString caminhoBaseDados() const { return caminhoBaseDados_; }     // base folder as the server sees it
    QString diretorioServidor() const { return diretorioServidor_; }   // base folder as this computer sees it
    QString caminhoBaseDadosTabdef() const { return caminhoBaseDadosTabdef_; } // default: root(Caminho_Base_Dados)
    QString diretorioServidorTabdef() const { return diretorioServidorTabdef_; } // blank or absent: Diretorio_Servidor

    bool serverInstallation() const { return !servidor_.isEmpty(); }
    // Separator of paths on the database server: "/" when SO_Servidor is exactly
    // "LINUX", "\" otherwise.
    QString serverSeparator() const;
    // The file the values came from (empty for a default-constructed value).
    QString iniPath() const { return iniPath_; }

private:
    QString fiscalYear_;
    QString servidor_;
    QString dll_;
    QString servidorTabdef_;
    QString soServidor_;
    QString caminhoBaseDados_;
    QString diretorioServidor_;
    QString caminhoBaseDadosTabdef_;
    QString diretorioServidorTabdef_;
    QString iniPath_;
};

} // namespace tcezq
