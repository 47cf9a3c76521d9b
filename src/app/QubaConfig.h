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
    QString server() const { return server_; }       // "Servidor"; empty: local installation
    QString dll() const { return dll_; }                 // "DLL", database client library
    QString tablesServer() const { return tablesServer_; }         // default: Servidor
    QString serverSystem() const { return serverSystem_; }                 // default: "WINDOWS"
    QString databaseFolderOnServer() const { return databaseFolderOnServer_; }     // base folder as the server sees it
    QString databaseFolderHere() const { return databaseFolderHere_; }   // base folder as this computer sees it
    QString tablesFolderOnServer() const { return tablesFolderOnServer_; } // default: root(Caminho_Base_Dados)
    QString tablesFolderHere() const { return tablesFolderHere_; } // blank or absent: Diretorio_Servidor

    bool serverInstallation() const { return !server_.isEmpty(); }
    // Separator of paths on the database server: "/" when SO_Servidor is exactly
    // "LINUX", "\" otherwise.
    QString serverSeparator() const;
    // The file the values came from (empty for a default-constructed value).
    QString iniPath() const { return iniPath_; }

private:
    QString fiscalYear_;
    QString server_;
    QString dll_;
    QString tablesServer_;
    QString serverSystem_;
    QString databaseFolderOnServer_;
    QString databaseFolderHere_;
    QString tablesFolderOnServer_;
    QString tablesFolderHere_;
    QString iniPath_;
};

} // namespace tcezq
