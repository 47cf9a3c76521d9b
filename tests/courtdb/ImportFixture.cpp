/*
 * Builds a throw-away 2014 installation with an accounting database and a SQLite court database at
 * <root>/Kelu.mdb. It lets tests seed report documents, run the real generation run with import
 * steps, and read the court database back. document() turns "NAME:type" specs into tables, which
 * store serializes into XMLFORFILES and dropFile writes into the data directory. Each store, read
 * or court query opens its own named connection and removes it at scope exit, so none stays open
 * across a run. run() wires recording dialogs and a wait notice that can raise the stop flag into
 * a GenerationRun with CourtImport steps, then returns what they recorded.
 */
#include "ImportFixture.h"

#include "schema/AccountingDatabase.h"
#include "schema/CourtDatabaseFile.h"
#include "platform/AppError.h"
#include "app/IniFile.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "courtdb/CourtImport.h"
#include "courtdb/ImportPreconditions.h"
#include "generation/GeneratedFiles.h"
#include "generation/SubmissionFile.h"
#include "platform/DataPacket.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace tcezq::test {
namespace {

// A client record for exercise 2014 whose CGC equals kImportCnpj, under which the court path is
// filed. Two entities, codes 1 and 2, and fund 10 of entity 1. Any SQL a test passes runs after
// these.
const QString kBodies = QStringLiteral(
    "INSERT INTO CADCLI (ID, EMPRESA, MEXER, CGC) VALUES (1, 1, '2014', '12.345.678/0001-95');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL DE VALE QUIETO', '0101');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CÂMARA MUNICIPAL DE VALE QUIETO', '0202');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE, EMPRESA) "
    "VALUES (10, 'FMS', 'FUNDO MUNICIPAL DE SAÚDE', '0303', 1);");

// Maps the kind after the colon; any kind not listed, "string" included, gives a string field.
FieldType typeOf(const QString& kind)
{
    if (kind == QLatin1String("i4")) return FieldType::Int32;
    if (kind == QLatin1String("r8")) return FieldType::Float;
    if (kind == QLatin1String("fixed")) return FieldType::Bcd;
    return FieldType::String;
}

// A connection of the test's own to a database file, gone with the object.
class Connection {
public:
    // Accounting connections open through openDatabaseFile, and the driver argument is unused for
    // them. Court connections use the given Qt driver and throw with the driver's error if the
    // file cannot be opened.
    Connection(const QString& driver, const QString& path, bool accounting)
        : name_(uniqueConnectionName(QStringLiteral("tcezq-test-import")))
    {
        if (accounting) {
            db_ = openDatabaseFile(path, name_);
        } else {
            db_ = QSqlDatabase::addDatabase(driver, name_);
            db_.setDatabaseName(path);
            if (!db_.open())
                throw AppError(db_.lastError().text());
        }
    }
    // The handle is emptied before removeDatabase, because Qt warns when a QSqlDatabase still
    // refers to the connection being removed.
    ~Connection()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase& db() { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace

// Each spec is split at the colon. A string field gets width 100, a fixed field width 18 with 4
// decimals, and rows are appended as given, in field order.
MemTable document(const QStringList& fields, const QList<QVariantList>& rows)
{
    QList<FieldDef> defs;
    for (const QString& f : fields) {
        const QString name = f.section(QLatin1Char(':'), 0, 0);
        const QString kind = f.section(QLatin1Char(':'), 1, 1);
        FieldDef def(name, typeOf(kind));
        if (def.type == FieldType::String)
            def.width = 100;
        if (def.type == FieldType::Bcd) {
            def.width = 18;
            def.decimals = 4;
        }
        defs << def;
    }
    MemTable t(defs);
    for (const QVariantList& r : rows)
        t.appendRow(r);
    return t;
}

// Creates the accounting database and the revenue documents first, then the court file.
// setCourtPath then files the court path in the INI under exercise 2014 and kImportCnpj.
ImportFixture::ImportFixture(const QString& accountingSql) : fx_(2014)
{
    fx_.createDatabase(2014, kBodies + accountingSql);
    fx_.writeCourtRevenueDocuments();
    courtPath_ = fx_.root() + QStringLiteral("/Kelu.mdb");
    createCourtDatabase(courtPath_);
    setCourtPath(courtPath_);
}

QString ImportFixture::dataDir() const
{
    return fx_.baseFolder() + QStringLiteral("ARQ2014/");
}

void ImportFixture::setCourtPath(const QString& path)
{
    IniFile(fx_.iniPath()).setValue(courtPathSection(QStringLiteral("2014"), kImportCnpj), QLatin1String(kCourtPathKey),
                                    path);
}

// UPDATE OR INSERT ... MATCHING keys on NOMEARQUIVO, so storing a name twice replaces the earlier
// document. A failed insert throws before the commit.
void ImportFixture::store(const QString& name, const MemTable& doc)
{
    Connection c(QString(), fx_.databasePath(2014), true);
    c.db().transaction();
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("UPDATE OR INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?) MATCHING "
                             "(NOMEARQUIVO)"));
    q.addBindValue(name);
    q.addBindValue(DataPacket::write(doc));
    if (!q.exec())
        throw AppError(q.lastError().text());
    c.db().commit();
}

void ImportFixture::dropFile(const QString& name, const MemTable& doc)
{
    DataPacket::writeFile(doc, dataDir() + name);
}

QStringList ImportFixture::storedNames()
{
    Connection c(QString(), fx_.databasePath(2014), true);
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SELECT NOMEARQUIVO FROM XMLFORFILES ORDER BY NOMEARQUIVO"));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// The temporary output folder is removed when run returns, so its file names are listed before
// that.
ImportOutcome ImportFixture::run(const ImportRun& r)
{
    QTemporaryDir out;
    RecordingDialogs dialogs;
    dialogs.answers = r.answers;
    dialogs.choices = r.choices;
    RecordingWaitNotice wait;
    std::atomic<bool> stop{false};
    // The wait notice and the run share one flag: the notice sets it when the chosen caption
    // appears, and the run reads it as the stop request.
    wait.stop = &stop;
    wait.stopAtCaption = r.stopAtWait;
    wait.stopAtOccurrence = r.stopAtWaitOccurrence;
    NoProgress progress;
    GeneratedFiles files;
    SubmissionFile file(files, out.path());
    fx_.writeCourtRevenueDocuments();
    Session session(fx_.programFolder());
    session.connectCurrent(dialogs);
    RunChoices choices;
    choices.imports = r.imports;
    choices.annexes = r.annexes;
    choices.bimester = r.bimester;
    choices.outputFolder = out.path();
    choices.entityItem = r.entityItem;
    choices.fundScope = r.fund;
    choices.fundCode = r.fundCode;
    ImportOutcome o;
    {
        CourtImport imports(session, &wait);
        GenerationRun run(session, dialogs, progress, files, file);
        run.setImportSteps(&imports);
        run.setStopRequest(&stop);
        o.result = run.run(choices);
    }
    o.boxes = dialogs.boxes;
    o.waits = wait.captions;
    o.waitsOpen = wait.open;
    o.outputFiles = QDir(out.path()).entryList(QDir::Files);
    return o;
}

// Values are joined with "|" in column order. NULL becomes "NULL" and numbers use QVariant's text,
// so 1000.57 reads "1000.57" and 0.0 reads "0". A failing statement throws with the SQL appended.
QStringList ImportFixture::courtRows(const QString& sql)
{
    Connection c(QStringLiteral("QSQLITE"), courtPath_, false);
    QSqlQuery q(c.db());
    if (!q.exec(sql))
        throw AppError(q.lastError().text() + QLatin1Char('\n') + sql);
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

void ImportFixture::courtSql(const QString& sql)
{
    Connection c(QStringLiteral("QSQLITE"), courtPath_, false);
    QSqlQuery q(c.db());
    if (!q.exec(sql))
        throw AppError(q.lastError().text() + QLatin1Char('\n') + sql);
}

// One row for entity type E, with values listed only for tipoentidade, nome and rp_ant.
MemTable oneBodyAnnex07()
{
    return document({"tipoentidade:string", "nome:string", "rp_ant:r8", "rp_exer:r8", "rp_canc:r8", "rp_pago:r8",
                     "rp_apagar:r8", "rpn_ant:r8", "rpn_exer:r8", "rpn_canc:r8", "rpn_pago:r8", "rpn_apagar:r8"},
                    {{"E", "PREFEITURA", 1.0}});
}

MemTable netRevenueReport()
{
    QStringList fields = {"SEQ:i4"};
    for (int n = 1; n <= 24; ++n)
        fields << QStringLiteral("VALOR%1:r8").arg(n, 2, 10, QLatin1Char('0'));
    fields << QStringLiteral("PREV_ATUAL:r8");
    QList<QVariantList> rows;
    for (int seq = 45; seq >= 1; --seq) {   // stored out of order: the step orders it
        QVariantList r{seq};
        for (int n = 1; n <= 24; ++n)
            r << double(seq * 100 + n);
        r << seq * 1000 + 0.5;
        rows << r;
    }
    return document(fields, rows);
}

} // namespace tcezq::test
