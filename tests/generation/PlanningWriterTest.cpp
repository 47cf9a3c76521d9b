// The annual planning files ANEXO29 ... ANEXO37, written through the generation run:
// from the planning tables for a year after 2013, from the planning module's documents
// (written here with DataPacket) for 2013 and before; the layouts of the eight
// records, the renumbered codes, Annex 35 in tribute order; and the run's check that
// the documents exist when the exercise is 2013 or earlier.
#include "QtPrinters.h"
#include "WriterTestLines.h"
#include "WriterTestRun.h"
#include "platform/DataPacket.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace tcezq;
using namespace tcezq::test;

namespace {

using writertest::blanks;
using writertest::pad;
using writertest::seq;

// Fourteen zeros, the same text that cents(0) gives; it is also written where an amount is NULL or
// missing.
const QString Z = QStringLiteral("00000000000000"); // a zero money field
const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");

// The expected first line of an annex file: the annex number, the year, fixed text that must match
// the run's clock and the consolidated run, the entity name padded to 100 characters, 10 blanks
// and line number 1.
QString header(const QString& annex, const QString& year = QStringLiteral("2014"))
{
    return QStringLiteral("0ANEXO") + annex + QStringLiteral("   ") + year + QStringLiteral("06O09:07:4505/03/2014")
           + QStringLiteral("0101") + pad(kPrefeitura, 100) + blanks(10) + seq(1);
}

QString trailer(int n)
{
    return writertest::trailerWith(149, n);
}

// "1 " + code + 35 blanks + amounts + blanks + line number.
QString coded(const QString& code, const QStringList& amounts, int trailingBlanks, int n)
{
    // The code sits right after "1 ", so the first amount starts at column 39 (2 + 2 + 35), which
    // codesOf below relies on.
    return QStringLiteral("1 ") + code + blanks(35) + amounts.join(QString()) + blanks(trailingBlanks) + seq(n);
}

// An amount of whole cents as the files write it.
QString cents(qint64 c)
{
    // Every amount is 14 characters wide, and a minus sign takes one digit place: -1550 gives
    // "-0000000001550", while 100 gives "00000000000100".
    if (c < 0)
        return QStringLiteral("-") + QString::number(-c).rightJustified(13, QLatin1Char('0'));
    return QString::number(c).rightJustified(14, QLatin1Char('0'));
}

// The caller joins these with no separator, since the record fields follow one another directly.
QStringList centsList(std::initializer_list<qint64> values)
{
    QStringList out;
    for (qint64 v : values)
        out << cents(v);
    return out;
}

// All that one generation run left behind: its outcome, the message boxes it showed, and the
// output folder's files as lists of lines.
struct Written {
    RunResult result;
    QList<RecordedBox> boxes;
    QStringList files;                 // what the output folder holds
    QHash<QString, QStringList> lines; // file name -> lines without CR LF
};

// Runs the generation run of the installation's year with the annexes ticked.
Written runAnnexes(FixtureInstallation& fx, const QStringList& annexes, int bimester = 6)
{
    // The output folder is removed when this function returns, so every file is read into lines
    // before then.
    QTemporaryDir out;
    RecordingDialogs dialogs;
    NoProgress progress;
    GeneratedFiles files;
    // The clock always returns kWriterTestClock, so the time and date in each header are fixed and
    // header() can predict them.
    SubmissionFile file(files, out.path(), [] { return kWriterTestClock; });
    Session session(fx.programFolder());
    session.connectCurrent(dialogs);
    RunChoices choices;
    choices.annexes = annexes;
    choices.outputFolder = out.path();
    choices.entityItem = QStringLiteral("0000 - CONSOLIDADO");
    choices.bimester = bimester;
    Written w;
    {
        GenerationRun run(session, dialogs, progress, files, file);
        w.result = run.run(choices);
    }
    w.boxes = dialogs.boxes;
    // Names are sorted, so a test can compare the whole list, including any log_erro_ file, in a
    // known order.
    w.files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    for (const QString& name : w.files) {
        QFile f(out.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromLatin1(f.readAll());
        // Every file must end with CR LF. That last pair is cut off before splitting, so
        // "a\r\nb\r\n" gives ["a", "b"] and no empty last entry.
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << name.toStdString();
        text.chop(2);
        w.lines.insert(name, text.split(QStringLiteral("\r\n")));
    }
    return w;
}

// ---- years after 2013: the planning tables ----

struct AnnexCase {
    // The SQL rows for one annex, the records they must produce, and the length that every one of
    // those records must have.
    const char* annex;
    QString data;
    QStringList records; // without the header and the trailer
    int length;
};

// The eight annexes 29, 30, 31, 32, 33, 35, 36 and 37. Amounts are stored in currency units and
// written in cents, so a value of 3 becomes 300.
QList<AnnexCase> annexCases()
{
    // Annex 29 traced: 1234567.89 becomes "00000123456789", -15.5 becomes "-0000000001550", 0 and
    // NULL become Z, and -0.01 becomes "-0000000000001". The code 2 row, inserted first, is
    // written after code 1, and the 2013 row is left out. Annex 31 interleaves its fields (VANO1,
    // VANO2, VPER1, VANO3, VPER2, ...), so 0.1 shows up as 10 in third place. Annex 35 writes
    // VANO3, VANO2, VANO1 and leaves blank the third 50-character field, although MODALIDADE is
    // set.
    return {
        // Rows out of code order, a row of another year, amounts of every kind: a
        // million with cents, a negative one, zero and none.
        {"29",
         QStringLiteral("INSERT INTO LDO_META (ANO, COD, VCRRA, VCSTA, VPIBA, VCRRB, VCSTB, VPIBB, VCRRC, VCSTC, VPIBC) "
                        "VALUES (2014, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9);"
                        "INSERT INTO LDO_META (ANO, COD, VCRRA, VCSTA, VPIBA, VCRRB, VCSTB, VPIBB, VCRRC, VCSTC, VPIBC) "
                        "VALUES (2014, 1, 1234567.89, -15.5, 0, NULL, 0.01, -0.01, 12345678901.23, 100, 2.5);"
                        "INSERT INTO LDO_META (ANO, COD, VCRRA) VALUES (2013, 3, 1);"),
         {coded(QStringLiteral("01"),
                {QStringLiteral("00000123456789"), QStringLiteral("-0000000001550"), Z, Z, QStringLiteral("00000000000001"),
                 QStringLiteral("-0000000000001"), QStringLiteral("01234567890123"), QStringLiteral("00000000010000"),
                 QStringLiteral("00000000000250")},
                25, 2),
          coded(QStringLiteral("02"), centsList({100, 200, 300, 400, 500, 600, 700, 800, 900}), 25, 3)},
         200},
        {"30",
         QStringLiteral("INSERT INTO LDO_AVALIACAO (ANO, COD, VPREA, VPIBA, VMREB, VPIBB, VCBAC, VCA1C) "
                        "VALUES (2014, 1, 1, 2, 3, 4, 5, 6);"),
         {coded(QStringLiteral("01"), centsList({100, 200, 300, 400, 500, 600}), 67, 2)},
         200},
        {"31",
         QStringLiteral("INSERT INTO LDO_COMPARADA (ANO, COD, VANO1, VANO2, VANO3, VANO4, VANO5, VANO6, VPER1, VPER2, "
                        "VPER3, VPER4, VPER5) VALUES (2014, 1, 1, 2, 3, 4, 5, 6, 0.1, 0.2, 0.3, 0.4, 0.5);"),
         {coded(QStringLiteral("01"), centsList({100, 200, 10, 300, 20, 400, 30, 500, 40, 600, 50}), 7, 2)},
         210},
        {"32",
         QStringLiteral("INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1, VPER1, VANO2, VPER2, VANO3, VPER3) "
                        "VALUES (2014, 1, 1, 2, 3, 4, 5, 6);"),
         {coded(QStringLiteral("01"), centsList({100, 200, 300, 400, 500, 600}), 67, 2)},
         200},
        {"33",
         QStringLiteral("INSERT INTO LDO_ALIENACAO (ANO, COD, VANO1, VANO2, VANO3) VALUES (2014, 1, 1, 2, 3);"),
         {coded(QStringLiteral("01"), centsList({100, 200, 300}), 109, 2)},
         200},
        {"35",
         QStringLiteral("INSERT INTO LDO_RENUNCIA (ANO, COD, SETOR, TRIBUTO, MODALIDADE, VANO1, VANO2, VANO3) "
                        "VALUES (2014, 1, 'COMÉRCIO', 'ISSQN', 'ISENÇÃO', 1, 2, 3);"),
         {QStringLiteral("1 ") + pad(QStringLiteral("COMÉRCIO"), 50) + pad(QStringLiteral("ISSQN"), 50) + blanks(50)
          + centsList({300, 200, 100}).join(QString()) + Z + blanks(34) + seq(2)},
         252},
        {"36", QStringLiteral("INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2014, 1, -420);"),
         {coded(QStringLiteral("01"), {cents(-42000)}, 137, 2)},
         200},
        {"37",
         QStringLiteral("INSERT INTO LDO_RISCOS (ANO, COD, DESC1, VANO1, DESC2, VANO2) "
                        "VALUES (2014, 1, 'DEMANDAS JUDICIAIS', 350, 'RESERVA DE CONTINGÊNCIA', 300);"),
         {QStringLiteral("1 ") + pad(QStringLiteral("DEMANDAS JUDICIAIS"), 50) + cents(35000)
          + pad(QStringLiteral("RESERVA DE CONTINGÊNCIA"), 50) + cents(30000) + blanks(60) + seq(2)},
         200},
    };
}

} // namespace

TEST(PlanningWriter, EachAnnexWritesItsRecordFromThePlanningTable)
{
    // All eight annexes are loaded into one database and written by a single run.
    QString data = kWriterTestBodies;
    QStringList annexes;
    for (const AnnexCase& a : annexCases()) {
        data += a.data;
        annexes << QLatin1String(a.annex);
    }
    WriterTestRun t(data);
    FixtureInstallation& fx = t.fixture();
    const Written w = runAnnexes(fx, annexes);
    EXPECT_EQ(w.result.outcome, RunOutcome::Success);
    // No error log may appear among the written files.
    EXPECT_EQ(w.files.filter(QStringLiteral("log_erro_")), QStringList{});
    for (const AnnexCase& a : annexCases()) {
        const QString annex = QLatin1String(a.annex);
        SCOPED_TRACE(a.annex);
        QStringList expected{header(annex)};
        expected << a.records << trailer(int(a.records.size()) + 2);
        EXPECT_EQ(w.lines.value(QStringLiteral("ANEXO") + annex + QStringLiteral(".TXT")), expected);
        for (const QString& record : a.records)
            EXPECT_EQ(record.size(), a.length);
    }
}

TEST(PlanningWriter, AYearWithoutRowsWritesHeaderAndTrailer)
{
    // The only row is of 2015, while the installation's year is 2014.
    WriterTestRun t(kWriterTestBodies
                    + QStringLiteral("INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2015, 1, 10);"));
    const WriterOutput out = t.run(QStringLiteral("36"), QStringLiteral("ANEXO36"), {}, 6);
    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    EXPECT_FALSE(out.logExists);
    EXPECT_EQ(out.lines, (QStringList{header(QStringLiteral("36")), trailer(2)}));
}

// The planning tables' codes are mapped onto the court's line codes; rows keep the
// order of their stored codes and none is skipped, so two records may share a code.
TEST(PlanningWriter, CodesAreRenumberedAndRowsKeepTheirStoredOrder)
{
    QString data = kWriterTestBodies;
    // The amount equals the stored code, so each written record shows which stored row it came
    // from; the rows are inserted from 7 down to 1.
    for (int code = 7; code >= 1; --code)
        data += QStringLiteral("INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1) VALUES (2014, %1, %1);").arg(code);
    for (int code : {13, 6, 7, 12})
        data += QStringLiteral("INSERT INTO LDO_ALIENACAO (ANO, COD, VANO1) VALUES (2014, %1, %1);").arg(code);
    for (int code : {9, 8, 10})
        data += QStringLiteral("INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2014, %1, %1);").arg(code);
    WriterTestRun t(data);
    const Written w = runAnnexes(t.fixture(), {QStringLiteral("32"), QStringLiteral("33"), QStringLiteral("36")});
    ASSERT_EQ(w.result.outcome, RunOutcome::Success);

    const auto codesOf = [&](const QString& file) {
        QStringList codes;
        const QStringList lines = w.lines.value(file);
        // Index 0 is the header and the last line is the trailer, so only the records in between
        // are read.
        for (int i = 1; i + 1 < lines.size(); ++i)
            codes << lines[i].mid(2, 2) + QLatin1Char('=') + QString::number(lines[i].mid(39, 14).toLongLong() / 100);
        return codes;
    };
    // stored code -> written code, by the amount that carries the stored code
    EXPECT_EQ(codesOf(QStringLiteral("ANEXO32.TXT")),
              (QStringList{QStringLiteral("01=1"), QStringLiteral("02=2"), QStringLiteral("03=3"), QStringLiteral("04=4"),
                           QStringLiteral("04=5"), QStringLiteral("05=6"), QStringLiteral("06=7")}));
    // Annex 33 rows, inserted as 13, 6, 7, 12, come out in stored order 6, 7, 12, 13. Stored 7
    // becomes 05 and is written after stored 6, which becomes 06.
    EXPECT_EQ(codesOf(QStringLiteral("ANEXO33.TXT")),
              (QStringList{QStringLiteral("06=6"), QStringLiteral("05=7"), QStringLiteral("10=12"),
                           QStringLiteral("11=13")}));
    // Annex 36: stored 9 and 10 both become 10, and stored 8 stays 08.
    EXPECT_EQ(codesOf(QStringLiteral("ANEXO36.TXT")),
              (QStringList{QStringLiteral("08=8"), QStringLiteral("10=9"), QStringLiteral("10=10")}));
    EXPECT_EQ(w.lines.value(QStringLiteral("ANEXO32.TXT")).last(), trailer(9));
}

TEST(PlanningWriter, RevenueWaiversComeInTributeOrder)
{
    WriterTestRun t(kWriterTestBodies
                    + QStringLiteral(
                        "INSERT INTO LDO_RENUNCIA (ANO, COD, SETOR, TRIBUTO, VANO1) VALUES (2014, 1, 'COMÉRCIO', 'ISSQN', 1);"
                        "INSERT INTO LDO_RENUNCIA (ANO, COD, SETOR, TRIBUTO, VANO1) VALUES (2014, 2, 'HABITAÇÃO', 'IPTU', 2);"
                        "INSERT INTO LDO_RENUNCIA (ANO, COD, SETOR, TRIBUTO, VANO1) VALUES (2014, 3, 'AGRICULTURA', 'ITBI', 3);"
                        "INSERT INTO LDO_RENUNCIA (ANO, COD, SETOR, TRIBUTO, VANO1) VALUES (2014, 4, 'ENTIDADES', 'Taxas', 4);"));
    const WriterOutput out = t.run(QStringLiteral("35"), QStringLiteral("ANEXO35"), {}, 6);
    // A header, four records and a trailer.
    ASSERT_EQ(out.lines.size(), 6);
    QStringList tributes;
    for (int i = 1; i <= 4; ++i)
        tributes << out.lines[i].mid(52, 50).trimmed() + QLatin1Char('/') + out.lines[i].mid(2, 50).trimmed();
    EXPECT_EQ(tributes, (QStringList{QStringLiteral("IPTU/HABITAÇÃO"), QStringLiteral("ISSQN/COMÉRCIO"),
                                     QStringLiteral("ITBI/AGRICULTURA"), QStringLiteral("Taxas/ENTIDADES")}));
    // Line numbers follow the written order, not the stored codes: the first record is 2 and the
    // fourth is 5.
    EXPECT_EQ(out.lines[1].right(10), seq(2));
    EXPECT_EQ(out.lines[4].right(10), seq(5));
}

// ---- 2013 and before: the planning module's documents ----

namespace {

// The two lines of each expected message-box text are joined by a lone CR.
const QString CR = QStringLiteral("\r");

// The client record of an exercise, the bodies of the tests.
QString bodiesOf(const QString& mexer)
{
    QString bodies = kWriterTestBodies;
    // Only the exercise inside the client record changes; the installation's year is set apart by
    // the caller.
    return bodies.replace(QStringLiteral("MEXER) VALUES (1, 1, '2014')"),
                          QStringLiteral("MEXER) VALUES (1, 1, '") + mexer + QStringLiteral("')"));
}

// An installation of 2013 whose client record says exercise mexer.
std::unique_ptr<FixtureInstallation> installation2013(const QString& mexer = QStringLiteral("2013"))
{
    // The database is created for 2013 with the exercise mexer, so the installation year and the
    // exercise can differ (see the last test).
    auto fx = std::make_unique<FixtureInstallation>(2013);
    fx->createDatabase(2013, bodiesOf(mexer));
    fx->writeCourtRevenueDocuments();
    return fx;
}

QString dataDir(const FixtureInstallation& fx)
{
    // The planning documents are looked for in the folder ARQ2013 under the installation's base
    // folder.
    return fx.baseFolder() + QStringLiteral("ARQ2013/");
}

// Fiscal targets as the planning module saves them: codes as integers, amounts as
// decimals, a row without amounts, rows out of code order.
void writeTargets(const FixtureInstallation& fx)
{
    // COD is an integer field, and the nine amounts are 18-digit decimals with 2 places, stored as
    // text.
    QList<FieldDef> fields{FieldDef::integer(QStringLiteral("COD")), FieldDef::string(QStringLiteral("DESCRICAO"), 80)};
    for (const char* c : {"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"})
        fields << FieldDef::fmtBcd(QLatin1String(c), 18, 2);
    MemTable t(fields);
    // Code 3 comes before code 1 and is written as line code 03. Its amounts 1.1 to 9.9 become 110
    // to 990 cents.
    t.appendRow({3, QStringLiteral("Despesa Total"), QStringLiteral("1.1"), QStringLiteral("2.2"),
                 QStringLiteral("3.3"), QStringLiteral("4.4"), QStringLiteral("5.5"), QStringLiteral("6.6"),
                 QStringLiteral("7.7"), QStringLiteral("8.8"), QStringLiteral("9.9")});
    // Only two amounts are given; the seven missing ones are written as Z.
    t.appendRow({1, QStringLiteral("Receita Total"), QStringLiteral("1234567.89"), QStringLiteral("-15.5")});
    DataPacket::writeFile(t, dataDir(fx) + QStringLiteral("LDOMETAS.XML"));
}

// Net assets with the codes kept as text, one of them mistyped.
void writeNetAssets(const FixtureInstallation& fx, const QString& oddCode)
{
    // Here COD is text of up to 3 characters and the amounts are floating-point numbers.
    MemTable t({FieldDef::string(QStringLiteral("COD"), 3), FieldDef::floating(QStringLiteral("VANO1")),
                FieldDef::floating(QStringLiteral("VPER1")), FieldDef::floating(QStringLiteral("VANO2")),
                FieldDef::floating(QStringLiteral("VPER2")), FieldDef::floating(QStringLiteral("VANO3")),
                FieldDef::floating(QStringLiteral("VPER3"))});
    // 5.0 and 0.25 become 500 and 25 cents. Stored code 5 is written as 04, as in the planning
    // tables.
    t.appendRow({QStringLiteral("5"), 5.0, 0.25});
    t.appendRow({QStringLiteral("7"), 7.0});
    // The third row carries the given code and 8.0. With "6" it becomes line code 05 and is
    // written between codes 5 and 7.
    t.appendRow({oddCode, 8.0});
    DataPacket::writeFile(t, dataDir(fx) + QStringLiteral("LDOPATR.XML"));
}

void writeWaivers(const FixtureInstallation& fx)
{
    MemTable t({FieldDef::integer(QStringLiteral("COD")), FieldDef::string(QStringLiteral("SETOR"), 100),
                FieldDef::string(QStringLiteral("TRIBUTO"), 100), FieldDef::fmtBcd(QStringLiteral("VANO1"), 18, 2),
                FieldDef::fmtBcd(QStringLiteral("VANO2"), 18, 2), FieldDef::fmtBcd(QStringLiteral("VANO3"), 18, 2)});
    t.appendRow({1, QStringLiteral("COMÉRCIO"), QStringLiteral("ISSQN"), QStringLiteral("1"), QStringLiteral("2"),
                 QStringLiteral("3")});
    // Only VANO1 is set. Since Annex 35 writes VANO3, VANO2, VANO1, this row comes out as Z, Z,
    // 1000 cents and then a final Z.
    t.appendRow({2, QStringLiteral("HABITAÇÃO"), QStringLiteral("IPTU"), QStringLiteral("10")});
    DataPacket::writeFile(t, dataDir(fx) + QStringLiteral("LDORENUNCIA.XML"));
}

} // namespace

TEST(PlanningWriter, UpTo2013TheRowsComeFromThePlanningModuleDocuments)
{
    const auto fx = installation2013();
    writeTargets(*fx);
    writeNetAssets(*fx, QStringLiteral("6"));
    writeWaivers(*fx);
    // The planning tables of the accounting database are not read for 2013.
    fx->runSql(2013, QStringLiteral("INSERT INTO LDO_META (ANO, COD, VCRRA) VALUES (2013, 9, 1);"));

    const Written w = runAnnexes(*fx, {QStringLiteral("29"), QStringLiteral("32"), QStringLiteral("35")});
    EXPECT_EQ(w.result.outcome, RunOutcome::Success);
    // Only the three ticked annexes are written, and no error log.
    EXPECT_EQ(w.files, (QStringList{QStringLiteral("ANEXO29.TXT"), QStringLiteral("ANEXO32.TXT"),
                                    QStringLiteral("ANEXO35.TXT")}));
    const QString y = QStringLiteral("2013");
    // The 2013 LDO_META row with code 9 is absent: only the document's codes 1 and 3 appear, in
    // code order.
    EXPECT_EQ(w.lines.value(QStringLiteral("ANEXO29.TXT")),
              (QStringList{header(QStringLiteral("29"), y),
                           coded(QStringLiteral("01"),
                                 {QStringLiteral("00000123456789"), QStringLiteral("-0000000001550"), Z, Z, Z, Z, Z, Z, Z},
                                 25, 2),
                           coded(QStringLiteral("03"), centsList({110, 220, 330, 440, 550, 660, 770, 880, 990}), 25, 3),
                           trailer(4)}));
    EXPECT_EQ(w.lines.value(QStringLiteral("ANEXO32.TXT")),
              (QStringList{header(QStringLiteral("32"), y),
                           coded(QStringLiteral("04"), centsList({500, 25, 0, 0, 0, 0}), 67, 2),
                           coded(QStringLiteral("05"), centsList({800, 0, 0, 0, 0, 0}), 67, 3),
                           coded(QStringLiteral("06"), centsList({700, 0, 0, 0, 0, 0}), 67, 4), trailer(5)}));
    // IPTU comes before ISSQN although its stored code is 2.
    EXPECT_EQ(w.lines.value(QStringLiteral("ANEXO35.TXT")),
              (QStringList{header(QStringLiteral("35"), y),
                           QStringLiteral("1 ") + pad(QStringLiteral("HABITAÇÃO"), 50) + pad(QStringLiteral("IPTU"), 50)
                               + blanks(50) + Z + Z + cents(1000) + Z + blanks(34) + seq(2),
                           QStringLiteral("1 ") + pad(QStringLiteral("COMÉRCIO"), 50) + pad(QStringLiteral("ISSQN"), 50)
                               + blanks(50) + centsList({300, 200, 100}).join(QString()) + Z + blanks(34) + seq(3),
                           trailer(4)}));
}

// A stored code that is not a whole number can't be renumbered: it is logged and
// written from its digits, and the file goes on to its end.
TEST(PlanningWriter, ACodeThatIsNotAWholeNumberIsLoggedAndWrittenFromItsDigits)
{
    const auto fx = installation2013();
    // "6A" has the digit 6, so it is written as 06 instead of being renumbered to 05.
    writeNetAssets(*fx, QStringLiteral("6A"));
    const Written w = runAnnexes(*fx, {QStringLiteral("32")});
    EXPECT_EQ(w.result.outcome, RunOutcome::WithErrors);
    const QStringList lines = w.lines.value(QStringLiteral("ANEXO32.TXT"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], coded(QStringLiteral("06"), centsList({800, 0, 0, 0, 0, 0}), 67, 3));
    EXPECT_EQ(w.lines.value(QStringLiteral("log_erro_ANEXO32.dat")),
              QStringList{QStringLiteral("Registro:1 Sequência:3 Erro:4 Descrição do Erro: Informação do Registro "
                                         "Inválida(Campo:CÓDIGO DA LINHA: 6A)")});
}

namespace {

// The annex whose document is missing, and the exact text of the error box that stops the run.
struct MissingDocument {
    const char* annex;
    QString message;
};

// The entries are kept in annex order, and the tests pick them by index: [1] is 30, [4] is 33, [6]
// is 36.
const MissingDocument kMissing[] = {
    {"29", QStringLiteral("Metas Fiscais da LDO não encontrada.") + CR
               + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Metas Fiscais")},
    {"30", QStringLiteral("\"Avaliação de Cumprimento de Metas Fiscais do Exercício Anterior\" não encontrada.") + CR
               + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Avaliação")},
    {"31", QStringLiteral("\"Metas Fiscais Atuais comparadas com as Fixadas nos Três Exercícios Anteriores\" não "
                          "encontrada.")
               + CR + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Comparadas")},
    {"32", QStringLiteral("\"Evolução do Patrimônio Líquido\" não encontrado") + CR
               + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Patrimônio")},
    {"33", QStringLiteral("\"Origem e Aplicação dos Recursos Obtidos com Alienação de Bens\" não encontrado") + CR
               + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Alienação Ativos")},
    {"35", QStringLiteral("\"Estimativa e Compensação da Renúncia de Receita\" não encontrada") + CR
               + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Renúncia Receita")},
    {"36", QStringLiteral("\"Margem de Expansão das Despesas Obrigatórias de Caráter Continuado\" não encontrada") + CR
               + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Margem")},
    {"37", QStringLiteral("\"Demonstrativo de Riscos e Providências\" não encontrada") + CR
               + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Riscos")},
};

// A stopped run shows one error box titled "Anexo" plus the annex number, and writes no file at
// all, not even for the annexes whose documents exist.
void expectStoppedBy(const Written& w, const MissingDocument& m)
{
    EXPECT_EQ(w.result.outcome, RunOutcome::Stopped);
    ASSERT_EQ(w.boxes.size(), 1);
    EXPECT_EQ(w.boxes[0].icon, MsgIcon::Error);
    EXPECT_EQ(w.boxes[0].title, QStringLiteral("Anexo ") + QLatin1String(m.annex));
    EXPECT_EQ(w.boxes[0].text, m.message);
    EXPECT_TRUE(w.files.isEmpty());
}

} // namespace

TEST(PlanningWriter, UpTo2013TheRunStopsWhenATickedAnnexHasNoDocument)
{
    const auto fx = installation2013();
    // With no documents written, each annex ticked on its own stops the run with its own message.
    for (const MissingDocument& m : kMissing) {
        SCOPED_TRACE(m.annex);
        expectStoppedBy(runAnnexes(*fx, {QLatin1String(m.annex)}), m);
    }
    // The documents are checked in annex order, whatever order the files are written
    // in, and only those of ticked annexes: a present one lets the next be checked.
    expectStoppedBy(runAnnexes(*fx, {QStringLiteral("37"), QStringLiteral("30")}), kMissing[1]);
    // Once the Annex 29 document exists, the check goes past 29 and stops at 36.
    writeTargets(*fx);
    expectStoppedBy(runAnnexes(*fx, {QStringLiteral("29"), QStringLiteral("36")}), kMissing[6]);
    // With only 29 ticked and its document present, the run succeeds.
    EXPECT_EQ(runAnnexes(*fx, {QStringLiteral("29")}).result.outcome, RunOutcome::Success);
}

TEST(PlanningWriter, ADocumentWithoutAColumnOfTheRecordEndsTheRunNamingIt)
{
    const auto fx = installation2013();
    // The document has COD and VANO1 but lacks VANO2, which the Annex 31 record needs.
    MemTable t({FieldDef::integer(QStringLiteral("COD")), FieldDef::fmtBcd(QStringLiteral("VANO1"), 18, 2)});
    t.appendRow({1, QStringLiteral("10")});
    DataPacket::writeFile(t, dataDir(*fx) + QStringLiteral("LDOCOMPARA.XML"));
    const Written w = runAnnexes(*fx, {QStringLiteral("31")});
    EXPECT_EQ(w.result.outcome, RunOutcome::Failed);
    // The error names the file and the missing field, and then, after a CR, lists the files that
    // were not written.
    EXPECT_EQ(w.result.error, QStringLiteral("O arquivo ") + dataDir(*fx)
                                  + QStringLiteral("LDOCOMPARA.XML não tem o campo \"VANO2\" do Anexo 31.\r"
                                                   "Arquivos não gravados: ANEXO31.TXT."));
}

TEST(PlanningWriter, TheDocumentCheckFollowsTheExerciseOfTheClientRecord)
{
    // An exercise after 2013 requires no document; a 2013 file whose document is
    // missing then fails on opening it, naming the file.
    {
        // A 2013 installation whose client record says 2014 skips the document check, so the
        // missing LDOMETAS.XML only fails the run later, when it is opened.
        const auto fx = installation2013(QStringLiteral("2014"));
        const Written w = runAnnexes(*fx, {QStringLiteral("29")});
        EXPECT_EQ(w.result.outcome, RunOutcome::Failed);
        EXPECT_TRUE(w.result.error.contains(QStringLiteral("LDOMETAS.XML"))) << w.result.error.toStdString();
    }
    // An exercise of 2013 in a 2014 installation requires the documents, although the
    // 2014 files read the planning tables.
    {
        FixtureInstallation fx(2014);
        fx.createDatabase(2014, bodiesOf(QStringLiteral("2013")));
        fx.writeCourtRevenueDocuments();
        // The 2014 installation, with the client record's exercise set to 2013, stops on the
        // missing Annex 33 document.
        expectStoppedBy(runAnnexes(fx, {QStringLiteral("33")}), kMissing[4]);
    }
}
