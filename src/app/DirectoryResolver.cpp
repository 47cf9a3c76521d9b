/*
 * Turns short folder codes into paths under the configured accounting folders, with one table for
 * a server installation and another for a local one. The code is upper-cased, and the fiscal year
 * in the configuration fixes the year in the path; codes such as DA<n> or BA<n> count years back
 * from it. Each lookup yields a Resolution: the path, and sometimes a folder to create. resolve
 * reads the configuration afresh on every call, creates that one folder when it is missing, and
 * returns the path. An unrecognised code gives an empty path on a server installation and the
 * TABDEF folder on a local one.
 */
#include "app/DirectoryResolver.h"

#include "platform/AppError.h"
#include "app/ConfigLocator.h"
#include "app/IniFile.h"
#include "app/LocalPath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

namespace tcezq {
namespace {

const QString kBack = QStringLiteral("\\");

// Ano as a number, failing the way a text-to-integer conversion does.
qint64 yearOf(const QString& yearText)
{
    // Only an optional sign and digits pass, so " 2015" or "2015.0" throw. A value outside the int
    // range throws as well.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    qint64 year = 0;
    if (number.match(yearText).hasMatch())
        year = yearText.toLongLong(&ok);
    if (!ok || year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max())
        throw AppError(QStringLiteral("'") + yearText + QStringLiteral("' is not a valid integer value"));
    return year;
}

// "Ano" minus years, written back in decimal.
QString yearsBack(const QString& yearText, qint64 years)
{
    // "2015" with 2 years back gives "2013". A year that fails yearOf throws AppError before
    // anything is resolved.
    return QString::number(yearOf(yearText) - years);
}

// The n of "DA<n>" / "BA<n>": the digits after the two letters; 1 without them.
qint64 countAfterPrefix(const QString& code)
{
    // "DA3" gives 3; "DA", "DAx" and digits too long for a 64-bit number all give 1.
    const QString rest = code.mid(2);
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(rest).hasMatch())
        return 1;
    bool ok = false;
    const qint64 n = rest.toLongLong(&ok);
    return ok ? n : 1;
}

// root(X) + "\TABDEF\" ("TABDEF\" when the root already ends with "\").
QString tabdefUnder(const QString& folder)
{
    const QString root = quba8Root(folder);
    // With a root "C:\Q8" the result is "C:\Q8\TABDEF\"; with "C:\Q8\" no second backslash is
    // added.
    return root + (root.endsWith(kBack) ? QString() : kBack) + QStringLiteral("TABDEF\\");
}

// root(X) + "\" ("\" omitted when the root already ends with "\").
QString rootFolder(const QString& folder)
{
    const QString root = quba8Root(folder);
    return root.endsWith(kBack) ? root : root + kBack;
}

// The folder to create is the path itself, so resolve makes it before handing it out.
DirectoryResolver::Resolution made(const QString& path)
{
    return {path, path};
}

// With server "srv", folder on server "/dados/", year "2015" and separator "/", code B gives
// "srv:/dados/ARQ2015/" and BA2 gives "srv:/dados/ARQ2013/". D codes use the local folder with
// "\". BA and DA are tested before B2A, B3A and B4A, but no code starts with both prefixes.
DirectoryResolver::Resolution serverLookup(const QubaConfig& cfg, const QString& c)
{
    const QString a = cfg.fiscalYear();
    const QString sep = cfg.serverSeparator();
    const QString s = cfg.server();
    const QString cbd = cfg.databaseFolderOnServer();
    const QString ds = cfg.databaseFolderHere();
    const QString arq = QStringLiteral("ARQ");
    const QString onServer = s + QLatin1Char(':') + cbd + arq;

    if (c == QLatin1String("D"))
        return {ds + arq + a + kBack, {}};
    if (c == QLatin1String("B"))
        return {onServer + a + sep, {}};
    if (c.startsWith(QLatin1String("DA")))
        return {ds + arq + yearsBack(a, countAfterPrefix(c)) + kBack, {}};
    if (c.startsWith(QLatin1String("BA")))
        return {onServer + yearsBack(a, countAfterPrefix(c)) + sep, {}};
    if (c.startsWith(QLatin1String("B2A")))
        return {onServer + yearsBack(a, 2) + sep, {}};
    if (c.startsWith(QLatin1String("B3A")))
        return {onServer + yearsBack(a, 3) + sep, {}};
    if (c.startsWith(QLatin1String("B4A")))
        return {onServer + yearsBack(a, 4) + sep, {}};
    if (c == QLatin1String("TD"))
        return {tabdefUnder(cfg.tablesFolderHere()), {}};
    // The separator is skipped only when the folder on the server already ends in "\", not when it
    // ends in the server separator.
    if (c == QLatin1String("TB")) {
        const QString cbdt = cfg.tablesFolderOnServer();
        return {cfg.tablesServer() + QLatin1Char(':') + cbdt + (cbdt.endsWith(kBack) ? QString() : sep)
                    + QStringLiteral("TABDEF") + sep,
                {}};
    }
    if (c == QLatin1String("BK"))
        return {cbd + arq + a + sep, {}};
    if (c == QLatin1String("BKA"))
        return {cbd + arq + yearsBack(a, 1) + sep, {}};
    if (c == QLatin1String("BKT"))
        return {cbd + arq + a + sep + QStringLiteral("TEMP") + sep, {}};

    // BKAB and TPB return the path on the server but create the matching local folder (backupHere
    // or tempHere), not the server one.
    const QString backupHere = ds + arq + a + QStringLiteral("\\BCK\\");
    const QString tempHere = ds + arq + a + QStringLiteral("\\TEMP\\");
    if (c == QLatin1String("BKAD"))
        return made(backupHere);
    if (c == QLatin1String("BKAB"))
        return {cbd + arq + a + sep + QStringLiteral("BCK") + sep, backupHere};
    if (c == QLatin1String("AP"))
        return {ds, {}};
    if (c == QLatin1String("TPD"))
        return made(tempHere);
    if (c == QLatin1String("TPB"))
        return {cbd + arq + a + sep + QStringLiteral("TEMP") + sep, tempHere};
    if (c == QLatin1String("DE"))
        return made(ds + arq + a + QStringLiteral("\\EXPORTA\\"));
    if (c == QLatin1String("DI"))
        return made(ds + arq + a + QStringLiteral("\\IMPORTA\\"));
    if (c == QLatin1String("RTM"))
        return made(ds + QStringLiteral("RTM\\"));
    if (c == QLatin1String("EXE"))
        return {rootFolder(ds), {}};
    // An unknown code gives an empty path and nothing to create.
    return {};
}

// Every path lies under the database folder. B, D and BK all give the current year's ARQ folder,
// and the backup and temp codes of both kinds share one local folder each.
DirectoryResolver::Resolution localLookup(const QubaConfig& cfg, const QString& c)
{
    const QString a = cfg.fiscalYear();
    const QString cbd = cfg.databaseFolderOnServer();
    const QString arq = cbd + QStringLiteral("ARQ");

    if (c == QLatin1String("B") || c == QLatin1String("D") || c == QLatin1String("BK"))
        return {arq + a + kBack, {}};
    if (c.startsWith(QLatin1String("BA")) || c.startsWith(QLatin1String("DA")))
        return {arq + yearsBack(a, countAfterPrefix(c)) + kBack, {}};
    if (c.startsWith(QLatin1String("B2A")))
        return {arq + yearsBack(a, 2) + kBack, {}};
    if (c.startsWith(QLatin1String("B3A")))
        return {arq + yearsBack(a, 3) + kBack, {}};
    if (c.startsWith(QLatin1String("B4A")))
        return {arq + yearsBack(a, 4) + kBack, {}};
    if (c == QLatin1String("AP"))
        return {cbd, {}};
    if (c == QLatin1String("BKAD") || c == QLatin1String("BKAB"))
        return made(arq + a + QStringLiteral("\\BCK\\"));
    if (c == QLatin1String("TPB") || c == QLatin1String("TPD"))
        return made(arq + a + QStringLiteral("\\TEMP\\"));
    if (c == QLatin1String("DE"))
        return made(arq + a + QStringLiteral("\\EXPORTA\\"));
    if (c == QLatin1String("DI"))
        return made(arq + a + QStringLiteral("\\IMPORTA\\"));
    if (c == QLatin1String("RTM"))
        return made(cbd + QStringLiteral("RTM\\"));
    if (c == QLatin1String("EXE"))
        return {rootFolder(cbd), {}};
    // Any code not matched above, such as TD, TB, BKA, BKT or an unknown one, gives the TABDEF
    // folder.
    return {tabdefUnder(cbd), {}};
}

// Makes folder when missing: exactly one level, so its parent must already exist.
void ensureFolder(const QString& folder)
{
    // mkdir makes a single level, so a missing parent makes it fail. The error quotes the folder
    // as given, not its local form.
    const QString local = toLocalPath(folder);
    if (QFileInfo(local).isDir())
        return;
    if (!QDir().mkdir(local))
        throw AppError(QStringLiteral("Não é possível criar o diretório: ") + folder);
}

} // namespace

DirectoryResolver::DirectoryResolver(QString programFolder, QProcessEnvironment env)
    : programFolder_(std::move(programFolder)), env_(std::move(env))
{
}

// Upper-casing makes "da2" resolve like "DA2". The installation kind in the configuration picks
// the table.
DirectoryResolver::Resolution DirectoryResolver::lookup(const QubaConfig& config, const QString& code)
{
    const QString c = code.toUpper();
    return config.serverInstallation() ? serverLookup(config, c) : localLookup(config, c);
}

QString DirectoryResolver::resolve(const QString& code) const
{
    // The configuration is reread here, so a change to the file applies to the next resolve.
    // Creating the folder can throw AppError, and then no path is returned.
    const Resolution r = lookup(config(), code);
    if (!r.folderToCreate.isEmpty())
        ensureFolder(r.folderToCreate);
    return r.path;
}

QubaConfig DirectoryResolver::config() const
{
    return QubaConfig::read(programFolder_, env_);
}

QString DirectoryResolver::iniPath() const
{
    // Gives the same file that config() reads, chosen by the TERMINAL_SERVICES setting and the
    // environment given at construction.
    return configFilePath(programFolder_, env_);
}

} // namespace tcezq
