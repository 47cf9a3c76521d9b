// Builds the sample installation: folders, QUBA.INI, the two accounting databases,
// their data, the court revenue documents.
#include "SampleInstallation.h"

#include "schema/AccountingDatabase.h"
#include "schema/CourtCodeDocuments.h"
#include "SampleBuild.h"
#include "SampleCourt.h"
#include "platform/AppError.h"
#include "app/IniFile.h"
#include "app/Progress.h"

#include <ibase.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace tcezq {
namespace {

// Overall progress range. The build reports 1 to 3 for folders and databases, 4 to 8 from inside
// fillDatabase while the current year fills, then 9, 10 and finally this value.
constexpr int kSteps = 12;

// Forced writes make every page write wait for the disk. The build writes its
// hundreds of thousands of rows with them off, and turns them back on at the end so
// the installation behaves like any other.
void setForcedWrites(const QString& path, bool on)
{
    // Database parameter buffer: a version byte followed by items. Each item is a tag byte, a
    // one-byte length and the value bytes, so the forced-write item is its tag, then 1, then 0 or
    // 1.
    QByteArray dpb;
    const auto add = [&](char item, const QByteArray& value) {
        dpb.append(item);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    dpb.append(char(isc_dpb_version1));
    add(char(isc_dpb_user_name), QByteArray(kAccountingUser));
    add(char(isc_dpb_password), QByteArray(kAccountingPassword));
    add(char(isc_dpb_force_write), QByteArray(1, on ? 1 : 0));
    const QByteArray file = QFile::encodeName(path);
    ISC_STATUS_ARRAY status = {};
    isc_db_handle handle = 0;
    // The force-write item changes the database setting as part of the attach itself. Nothing else
    // is done on the handle before it is detached again.
    if (isc_attach_database(status, 0, file.constData(), &handle, short(dpb.size()), dpb.constData())) {
        char buffer[512];
        const ISC_STATUS* cursor = status;
        QString message;
        // Each call to fb_interpret writes one message into buffer, moves cursor along the status
        // vector and returns 0 when none is left. Every message of the error is joined this way,
        // one per line.
        while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
            message += QString::fromLocal8Bit(buffer) + QLatin1Char('\n');
        throw AppError(QStringLiteral("Não foi possível preparar o banco de dados %1:\n%2").arg(path, message.trimmed()));
    }
    isc_detach_database(status, &handle);
}

// What the build has put in the destination, removed again when it fails.
class Undo {
public:
    Undo(QString root, bool rootCreated) : root_(std::move(root)), rootCreated_(rootCreated) {}
    // Runs when the build leaves by an exception, since keep() is called only after the last step.
    // A root the build made is removed whole; a root that already existed, and was empty, loses
    // only the QUBA_8 tree and QUBA.INI.
    ~Undo()
    {
        if (done_)
            return;
        if (rootCreated_) {
            QDir(root_).removeRecursively();
            return;
        }
        QDir(root_ + QStringLiteral("/QUBA_8")).removeRecursively();
        QFile::remove(root_ + QStringLiteral("/QUBA.INI"));
    }
    void keep() { done_ = true; }

private:
    QString root_;
    bool rootCreated_;
    bool done_ = false;
};

// A connection of the build's own, closed and forgotten whatever happens.
class Connection {
public:
    // name_ is declared before db_, so it is initialised first and the unique name is ready when
    // openDatabaseFile uses it. Reordering the fields would break that.
    explicit Connection(const QString& path)
        : name_(uniqueConnectionName(QStringLiteral("tcezq-sample"))), db_(openDatabaseFile(path, name_))
    {
    }
    ~Connection()
    {
        if (db_.isOpen())
            db_.close();
        // The handle is dropped before removeDatabase, because Qt warns about removing a
        // connection that a QSqlDatabase object still refers to.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase& db() { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
};

// Index statistics are worked out when an index is created - for the sample, on empty
// tables - and guide the choice of query plans. A database the accounting product
// has been using keeps them up to date; so does the sample once filled.
void refreshIndexStatistics(QSqlDatabase& db, const QString& path)
{
    // The names are read in full and the catalogue query destroyed before any SET STATISTICS runs,
    // so no statement is issued while the select is still open. Requiring a system flag of 0 or
    // NULL keeps the engine's own indices out.
    QStringList names;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
            throw AppError(QStringLiteral("Não foi possível ler os índices de %1:\n%2").arg(path, q.lastError().text()));
        while (q.next())
            names << q.value(0).toString();
    }
    for (const QString& name : names) {
        // An identifier, not a value: it cannot be a parameter. It comes from the
        // database's own catalogue and is quoted as an identifier.
        QSqlQuery q(db);
        QString quoted = name;
        // A quoted SQL identifier carries a quotation mark by doubling it, so a name such as A"B
        // becomes "A""B".
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        if (!q.exec(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(quoted)))
            throw AppError(QStringLiteral("Não foi possível atualizar as estatísticas do índice %1 de %2:\n%3")
                               .arg(name, path, q.lastError().text()));
    }
}

// Runs sql with values bound by position and returns the first column of the first row as an int.
// A failed query, or one that returns no row, throws instead of giving 0.
int count(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec() || !q.next())
        throw AppError(QStringLiteral("Não foi possível contar os registros do exemplo:\n%1").arg(q.lastError().text()));
    return q.value(0).toInt();
}

void fillDatabase(const QString& path, int year, int scale, Progress* progress, bool withMovement,
                  SampleSummary* summary)
{
    // Forced writes are switched off through a separate attach, which is detached again before the
    // build's own connection opens.
    setForcedWrites(path, false);
    {
        Connection connection(path);
        QSqlDatabase& db = connection.db();
        // All rows of the build go into one transaction. Any throw in the builders rolls it back
        // and rethrows, and Undo in the caller then removes the files.
        if (!db.transaction())
            throw AppError(QStringLiteral("Não foi possível iniciar a transação em %1:\n%2")
                               .arg(path, db.lastError().text()));
        try {
            sample::Context c(db, year, scale, progress);
            // The steps continue the overall count of buildSampleInstallation. With movement,
            // c.step is called with 4, 5, 6, 7 and 8, after which the caller sets 9.
            int step = 4;
            sample::buildRegistry(c);
            sample::buildBudget(c);
            if (withMovement) {
                c.step(step++);
                sample::buildRevenue(c);
                c.step(step++);
                sample::buildAgreements(c);
                sample::buildProcurement(c);
                c.step(step++);
                sample::buildExpense(c);
                c.step(step++);
                sample::buildCarriedOver(c);
                sample::buildWorks(c);
                sample::buildPlanning(c);
                c.step(step++);
            }
            if (!db.commit())
                throw AppError(QStringLiteral("Não foi possível gravar os dados em %1:\n%2")
                                   .arg(path, db.lastError().text()));
        } catch (...) {
            db.rollback();
            throw;
        }
        // Statistics are refreshed only after the commit, once the tables hold the data.
        refreshIndexStatistics(db, path);

        if (summary) {
            SampleSummary& s = *summary;
            const QDate first(year, 1, 1);
            s.entities = count(db, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
            s.funds = count(db, QStringLiteral("SELECT COUNT(*) FROM CADFUNDO"));
            s.budgetUnits = count(db, QStringLiteral("SELECT COUNT(*) FROM TABUNIDADE"));
            s.budgetLines = count(db, QStringLiteral("SELECT COUNT(*) FROM DESDIS"));
            s.suppliers = count(db, QStringLiteral("SELECT COUNT(*) FROM DESFOR"));
            // The bound dates compare against DATAE. The first bimester ends on the day before the
            // first of March, which gives the last day of February in leap years too.
            s.commitments = count(db, QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE VADEM > 0 AND DATAE >= ?"), {first});
            s.commitmentsFirstBimester =
                count(db, QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE VADEM > 0 AND DATAE BETWEEN ? AND ?"),
                      {first, QDate(year, 3, 1).addDays(-1)});
            s.carriedOver = count(db, QStringLiteral("SELECT COUNT(*) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = "
                                                     "A.FICHA WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211'"));
            s.annulments = count(db, QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE VADEM < 0"));
            s.payments = count(db, QStringLiteral("SELECT COUNT(*) FROM RATEIO_PAGAMENTO WHERE VALOR > 0"));
            s.revenuePostings = count(db, QStringLiteral("SELECT COUNT(*) FROM RECEIT"));
            s.procurements = count(db, QStringLiteral("SELECT COUNT(*) FROM CADLIC"));
            s.contracts = count(db, QStringLiteral("SELECT COUNT(*) FROM CONTRATOS"));
            s.agreements = count(db, QStringLiteral("SELECT COUNT(*) FROM CADCONV"));
            s.works = count(db, QStringLiteral("SELECT COUNT(*) FROM TCEZQ_OBRA"));
        }
    }
    // The connection's block has closed by now. If anything above threw, this line is not reached
    // and forced writes stay off.
    setForcedWrites(path, true);
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw AppError(QStringLiteral("Não foi possível criar a pasta %1. Verifique se há permissão de escrita.")
                           .arg(QDir::toNativeSeparators(path)));
}

} // namespace

SampleSummary buildSampleInstallation(const QString& destination, int scale, Progress* progress)
{
    if (scale < 1 || scale > kSampleMaxScale)
        throw AppError(QStringLiteral("A escala deve ser um número de 1 a %1.").arg(kSampleMaxScale));
    if (destination.trimmed().isEmpty())
        throw AppError(QStringLiteral("Informe a pasta de destino da instalação de exemplo."));

    // fromNativeSeparators and then absolutePath resolve a relative or backslash path against the
    // current directory. cleanPath drops "." and ".." parts and any trailing separator, which
    // matches the form documented for SampleSummary::destination.
    const QString root = QDir::cleanPath(QDir(QDir::fromNativeSeparators(destination)).absolutePath());
    const QFileInfo info(root);
    bool created = false;
    if (info.exists()) {
        if (!info.isDir())
            throw AppError(QStringLiteral("O destino %1 não é uma pasta.").arg(QDir::toNativeSeparators(root)));
        // Hidden and system entries count as well, so a folder that holds only hidden files is
        // refused.
        if (!QDir(root).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            throw AppError(QStringLiteral("A pasta %1 não está vazia. A instalação de exemplo é criada numa pasta vazia "
                                          "ou ainda inexistente.")
                               .arg(QDir::toNativeSeparators(root)));
    } else {
        makeFolder(root);
        created = true;
    }
    // Made only after the root exists, so created tells Undo whether it may delete the root
    // itself. A failed makeFolder above leaves nothing to undo.
    Undo undo(root, created);

    if (progress) {
        progress->setOverallRange(kSteps);
        progress->setOverallValue(0);
        progress->pump();
    }
    // Sets the overall value and pumps the progress object so the display updates between long
    // steps. With no progress object it does nothing.
    const auto step = [&](int value) {
        if (progress) {
            progress->setOverallValue(value);
            progress->pump();
        }
    };

    const int year = kSampleYear;
    SampleSummary s;
    s.destination = root;
    s.year = year;
    s.scale = scale;
    s.iniPath = root + QStringLiteral("/QUBA.INI");
    const QString base = root + QStringLiteral("/QUBA_8/BASE/");
    // For a year Y the current database is BASE/ARQY/QUBAY.FDB. The previous one uses Y-1 in both
    // places.
    s.currentDatabase = base + QStringLiteral("ARQ%1/QUBA%1.FDB").arg(year);
    s.previousDatabase = base + QStringLiteral("ARQ%1/QUBA%1.FDB").arg(year - 1);
    s.tablesFolder = root + QStringLiteral("/QUBA_8/TABDEF/");

    makeFolder(base + QStringLiteral("ARQ%1").arg(year));
    makeFolder(base + QStringLiteral("ARQ%1").arg(year - 1));
    makeFolder(s.tablesFolder);
    // The INI records the year and the base folder, and the base path keeps its trailing slash.
    IniFile ini(s.iniPath);
    ini.setValue(QStringLiteral("QUBA"), QStringLiteral("Ano"), QString::number(year));
    ini.setValue(QStringLiteral("QUBA"), QStringLiteral("Caminho_Base_Dados"), base);
    step(1);

    createAccountingDatabase(s.currentDatabase);
    step(2);
    createAccountingDatabase(s.previousDatabase);
    step(3);
    // Only this fill receives the progress object, the requested scale, the movement and the
    // summary. The previous year is filled at scale 1 without any of them.
    fillDatabase(s.currentDatabase, year, scale, progress, true, &s);
    step(9);
    // The previous year's database holds the registries only: nothing of this product
    // reads it beyond opening it.
    fillDatabase(s.previousDatabase, year - 1, 1, nullptr, false, nullptr);
    step(10);

    // Receives the paths of the filled current database and of the INI, and runs after both fills.
    const SampleCourtFiles court = buildSampleCourt(root, s.currentDatabase, s.iniPath, year);
    s.courtDatabase = court.courtDatabase;
    s.thirdBimesterReports = court.thirdBimester;

    // Both XML tables go into TABDEF, which was created earlier together with the base folders.
    writeCourtRevenueTable(s.tablesFolder, sample::sampleCourtRevenues());
    writeCourtRevenueClassification(s.tablesFolder, sample::sampleCourtClassification());
    step(kSteps);

    // Reached only when every step has succeeded. From here on the Undo destructor leaves
    // everything in place.
    undo.keep();
    return s;
}

} // namespace tcezq
