#pragma once
// A complete throw-away installation for tests, in a temporary folder:
//   <root>/QUBA.INI                      [QUBA] Ano=<year>, Caminho_Base_Dados=<root>/QUBA_8/BASE/
//   <root>/QUBA_8/BASE/ARQ<year>/QUBA<year>.FDB   fresh accounting databases (schema from db/)
//   <root>/QUBA_8/TABDEF/                the tables directory
// Databases are copies of a template built once, so each fixture is quick to make.
// The constructor creates the databases of <year> and of <year> - 1 (the previous
// year's database every installation holds); both are empty (no rows, CADCLI
// included). createDatabase replaces one with a fresh copy, removeDatabase deletes it.
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tcezq::test {

class FixtureInstallation {
public:
    explicit FixtureInstallation(int year = 2014);
    ~FixtureInstallation();

    QString root() const;            // the temporary folder, no trailing separator
    QString programFolder() const;   // where QUBA.INI is (== root)
    QString iniPath() const;
    QString baseFolder() const;      // <root>/QUBA_8/BASE/
    QString tablesFolder() const;    // <root>/QUBA_8/TABDEF/
    QString databasePath(int year) const;
    int year() const { return year_; }

    // A fresh database for that year (from the template), then dataSql run on it.
    void createDatabase(int year, const QString& dataSql = QString());
    // Deletes that year's database file (for the "no database" cases).
    void removeDatabase(int year);
    // Runs a script (statements separated by ';') on that year's database over a
    // short-lived connection of its own, committing at the end. AppError naming the
    // file when the database is missing or can't be opened, or with the failing
    // statement when one fails.
    void runSql(int year, const QString& sql);
    // Sets [QUBA] key=value in QUBA.INI (creating the file or key).
    void setIni(const QString& key, const QString& value);
    // Writes CODRE_TCE_ZQ.XML and TCEZQ_REC2009.XML with a handful of court revenues
    // into the tables folder: the rows of courtRevenues(); the classification holds
    // every one of their codes plus courtClassificationOnlyCodes().
    void writeCourtRevenueDocuments();

    struct CourtRevenueRow {
        QString codre;   // eight digits
        QString nomre;
        QString mov;     // "1" may receive movement, "0" a heading
    };
    static QList<CourtRevenueRow> courtRevenues();
    // Codes of the classification document that the revenue table does not list.
    static QList<QString> courtClassificationOnlyCodes();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    int year_;
};

} // namespace tcezq::test
