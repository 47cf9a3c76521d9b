/*
 * Builds a throw-away installation tree inside a temporary folder. The constructor makes the BASE
 * and TABDEF folders, writes the year and the base folder into QUBA.INI, and copies the template
 * database for the given year and for the year before. Every path helper derives from the
 * temporary folder, so the paths hold only for the object's lifetime. writeCourtRevenueDocuments
 * turns the fixed court revenue rows and the extra classification codes into the two documents in
 * the tables folder.
 */
#include "FixtureInstallation.h"

#include "schema/AccountingDatabase.h"
#include "schema/CourtCodeDocuments.h"
#include "FixtureDb.h"
#include "platform/AppError.h"
#include "app/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tcezq::test {

FixtureInstallation::FixtureInstallation(int year) : dir_(std::make_unique<QTemporaryDir>()), year_(year)
{
    // The folder could not be created, so no path below would be usable.
    if (!dir_->isValid())
        throw AppError(QStringLiteral("Não foi possível criar uma pasta temporária"));
    QDir rootDir(root());
    // mkpath also creates the shared QUBA_8 parent and returns true for a folder that already
    // exists.
    if (!rootDir.mkpath(QStringLiteral("QUBA_8/BASE")) || !rootDir.mkpath(QStringLiteral("QUBA_8/TABDEF")))
        throw AppError(QStringLiteral("Não foi possível criar as pastas de %1").arg(root()));
    setIni(QStringLiteral("Ano"), QString::number(year));
    // baseFolder ends in a slash, so the INI stores the path with its trailing separator.
    setIni(QStringLiteral("Caminho_Base_Dados"), baseFolder());
    createDatabase(year);
    // For example, a year of 2014 gives ARQ2014/QUBA2014.FDB and ARQ2013/QUBA2013.FDB. Each ARQ
    // folder is created by copyTemplateDatabase.
    createDatabase(year - 1);
}

// Destroying dir_ deletes the temporary folder and everything written into it.
FixtureInstallation::~FixtureInstallation() = default;

QString FixtureInstallation::root() const
{
    return dir_->path();
}

QString FixtureInstallation::programFolder() const
{
    return root();
}

QString FixtureInstallation::iniPath() const
{
    return root() + QStringLiteral("/QUBA.INI");
}

QString FixtureInstallation::baseFolder() const
{
    return root() + QStringLiteral("/QUBA_8/BASE/");
}

QString FixtureInstallation::tablesFolder() const
{
    return root() + QStringLiteral("/QUBA_8/TABDEF/");
}

QString FixtureInstallation::databasePath(int year) const
{
    // Both %1 markers take the year, so 2013 gives <root>/QUBA_8/BASE/ARQ2013/QUBA2013.FDB.
    return baseFolder() + QStringLiteral("ARQ%1/QUBA%1.FDB").arg(year);
}

void FixtureInstallation::createDatabase(int year, const QString& dataSql)
{
    // A database that already exists for that year is replaced by the fresh copy.
    copyTemplateDatabase(databasePath(year));
    if (!dataSql.isEmpty())
        runSql(year, dataSql);
}

void FixtureInstallation::removeDatabase(int year)
{
    const QString path = databasePath(year);
    // A missing file is not an error, so removing the same year twice is harmless.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw AppError(QStringLiteral("Não foi possível apagar o banco de dados %1").arg(path));
}

void FixtureInstallation::runSql(int year, const QString& sql)
{
    runSqlScriptOnFile(databasePath(year), sql);
}

void FixtureInstallation::setIni(const QString& key, const QString& value)
{
    // Each call opens QUBA.INI anew and always writes into the [QUBA] section.
    IniFile(iniPath()).setValue(QStringLiteral("QUBA"), key, value);
}

QList<FixtureInstallation::CourtRevenueRow> FixtureInstallation::courtRevenues()
{
    return {
        {QStringLiteral("10000000"), QStringLiteral("RECEITAS CORRENTES"), QStringLiteral("0")},
        {QStringLiteral("11000000"), QStringLiteral("RECEITA TRIBUTÁRIA"), QStringLiteral("0")},
        {QStringLiteral("11120200"), QStringLiteral("IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA - IPTU"),
         QStringLiteral("1")},
        {QStringLiteral("11120800"), QStringLiteral("IMPOSTO SOBRE TRANSMISSÃO \"INTER VIVOS\" DE BENS IMÓVEIS - ITBI"),
         QStringLiteral("1")},
        {QStringLiteral("11130500"), QStringLiteral("IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA - ISSQN"),
         QStringLiteral("1")},
        {QStringLiteral("17000000"), QStringLiteral("TRANSFERÊNCIAS CORRENTES"), QStringLiteral("0")},
        {QStringLiteral("17210102"), QStringLiteral("COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS - FPM"),
         QStringLiteral("1")},
        {QStringLiteral("17220101"), QStringLiteral("COTA-PARTE DO ICMS"), QStringLiteral("1")},
        {QStringLiteral("97000000"), QStringLiteral("DEDUÇÕES DA RECEITA CORRENTE"), QStringLiteral("0")},
        {QStringLiteral("97210102"), QStringLiteral("DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - FPM"),
         QStringLiteral("1")},
    };
}

QList<QString> FixtureInstallation::courtClassificationOnlyCodes()
{
    return {QStringLiteral("11120400"), QStringLiteral("19220000")};
}

void FixtureInstallation::writeCourtRevenueDocuments()
{
    QList<CourtRevenue> revenues;
    QStringList codes;
    for (const CourtRevenueRow& row : courtRevenues()) {
        // Only the text "1" counts as able to receive movement; any other mov value gives false.
        revenues.append({row.codre, row.nomre, row.mov == QLatin1String("1")});
        codes.append(row.codre);
    }
    // The classification lists all ten table codes plus the extra ones.
    codes.append(courtClassificationOnlyCodes());
    // Every code has eight digits, so text order matches numeric order; for example 11120400 sorts
    // between 11120200 and 11120800.
    codes.sort();
    writeCourtRevenueTable(tablesFolder(), revenues);
    writeCourtRevenueClassification(tablesFolder(), codes);
}

} // namespace tcezq::test
