// tcezq-cli historico and comparar on the sample installation: two runs of the same
// bimester with one commitment amount changed in between are both archived, and the
// comparison names the one changed record, its field and the difference. A copy that
// cannot be kept does not fail the run.
#include "CliRun.h"
#include "app/IniFile.h"
#include "schema/AccountingDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq::test;

namespace {

using Result = CliResult;

Result cli(const QStringList& args)
{
    return runCli(args);
}

// The commitment number of the first commitment record of an EMP file.
QString firstCommitment(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith('1'))
            return QString::fromLatin1(line.mid(7, 12)).trimmed();
    return QString();
}

} // namespace

TEST(CliArchive, TwoRunsAreListedAndTheirComparisonNamesTheChangedAmount)
{
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("exemplo"));
    ASSERT_EQ(cli({QStringLiteral("exemplo"), QStringLiteral("--destino"), sample}).exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("envio"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QStringList gerar = {QStringLiteral("gerar"), QStringLiteral("--programa"), sample, QStringLiteral("--saida"),
                               out, QStringLiteral("--anexos"), QStringLiteral("EMP,REC")};
    const QString history = sample + QStringLiteral("/QUBA_8/BASE/HISTORICO_TCE");

    // Nothing archived yet.
    Result r = cli({QStringLiteral("historico"), QStringLiteral("--programa"), sample});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Nenhuma geração guardada no histórico"))) << r.out.toStdString();
    r = cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
             QStringLiteral("EMP")});
    EXPECT_EQ(r.exitCode, 2);

    r = cli(gerar);
    ASSERT_LE(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    // One run alone has nothing to compare with.
    r = cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
             QStringLiteral("emp")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("não há com que comparar"))) << r.err.toStdString();

    // One commitment's amount grows by R$ 12,34.
    const QString number = firstCommitment(out + QStringLiteral("/EMP0114.TXT"));
    ASSERT_FALSE(number.isEmpty());
    tcezq::runSqlScriptOnFile(
        sample + QStringLiteral("/QUBA_8/BASE/ARQ2014/QUBA2014.FDB"),
        QStringLiteral("UPDATE DESPES SET VADEM = VADEM + 12.34 WHERE PKEMP = (SELECT MIN(PKEMP) FROM DESPES WHERE "
                       "NEMPG = '%1' AND VADEM > 0);")
            .arg(number));
    r = cli(gerar);
    ASSERT_LE(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();

    // Both runs, newest first; the filters.
    r = cli({QStringLiteral("historico"), QStringLiteral("--programa"), sample});
    EXPECT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << r.out.toStdString();
    const QStringList ids = QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    ASSERT_EQ(ids.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(lines[i].startsWith(ids[i])) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(QStringLiteral("bim 01  O  1001 0000 - CONSOLIDADO  EMP REC")))
            << lines[i].toStdString();
    }
    EXPECT_EQ(cli({QStringLiteral("historico"), QStringLiteral("--programa"), sample, QStringLiteral("--bimestre"),
                   QStringLiteral("2")})
                  .out.count(QLatin1Char('\n')),
              1); // the "nothing" line
    EXPECT_EQ(cli({QStringLiteral("historico"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
                   QStringLiteral("REC")})
                  .out.count(QLatin1Char('\n')),
              2);

    // The latest two: the one record, its field and the difference.
    r = cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
             QStringLiteral("EMP")});
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(r.out.count(QStringLiteral("Alterado")), 1) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Incluído ")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("Excluído ")));
    EXPECT_TRUE(r.out.contains(number)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("valor_emp: .* \\(diferença \\+12,34\\)"))))
        << r.out.toStdString();
    // REC did not change: nothing to report, exit 0.
    r = cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
             QStringLiteral("REC")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    // Runs named the other way round give the difference with its sign turned.
    r = cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
             QStringLiteral("EMP"), QStringLiteral("--de"), ids[0], QStringLiteral("--para"), ids[1]});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("(diferença -12,34)"))) << r.out.toStdString();
    // The latest run against the output folder: the same file.
    r = cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
             QStringLiteral("EMP"), QStringLiteral("--pasta"), out});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    // An unknown run, an annex never archived.
    EXPECT_EQ(cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
                   QStringLiteral("EMP"), QStringLiteral("--de"), QStringLiteral("nenhuma")})
                  .exitCode,
              2);
    EXPECT_EQ(cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
                   QStringLiteral("DES")})
                  .exitCode,
              2);
}

// The archive folder moved by QUBA.INI to a place that cannot be made: the files are
// written as always, the summary says the copy was not kept.
TEST(CliArchive, AnArchiveThatCannotBeWrittenDoesNotFailTheRun)
{
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("exemplo"));
    ASSERT_EQ(cli({QStringLiteral("exemplo"), QStringLiteral("--destino"), sample}).exitCode, 0);
    QFile blocker(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    tcezq::IniFile(sample + QStringLiteral("/QUBA.INI"))
        .setValue(QStringLiteral("QUBA"), QStringLiteral("Pasta_Historico"),
                  dir.filePath(QStringLiteral("arquivo")) + QStringLiteral("/dentro"));

    const QString out = dir.filePath(QStringLiteral("envio"));
    ASSERT_TRUE(QDir().mkpath(out));
    const Result r = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), sample, QStringLiteral("--saida"), out,
                          QStringLiteral("--anexos"), QStringLiteral("REC")});
    EXPECT_LE(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Os arquivos foram gravados, mas não foi possível guardar a cópia no "
                                              "histórico")))
        << r.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/REC0114S.TXT")));
}

// historico --verificar reads every archived file again: an archived file altered, a
// hash of a manifest altered, a manifest that cannot be read are each named, with exit
// 1; comparar refuses the run, naming the file. A damaged folder is listed as such.
TEST(CliArchive, TheArchiveIsVerifiedAgainstItsManifests)
{
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("exemplo"));
    ASSERT_EQ(cli({QStringLiteral("exemplo"), QStringLiteral("--destino"), sample}).exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("envio"));
    ASSERT_TRUE(QDir().mkpath(out));
    Result r = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), sample, QStringLiteral("--saida"), out,
                    QStringLiteral("--anexos"), QStringLiteral("EMP,REC")});
    ASSERT_LE(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    const QString history = sample + QStringLiteral("/QUBA_8/BASE/HISTORICO_TCE");
    const QStringList ids = QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(ids.size(), 1);
    const QString id = ids[0];
    const QString folder = history + QLatin1Char('/') + id;
    const QStringList verify = {QStringLiteral("historico"), QStringLiteral("--programa"), sample,
                                QStringLiteral("--verificar")};
    const QStringList compareWithFolder = {QStringLiteral("comparar"), QStringLiteral("--programa"), sample,
                                           QStringLiteral("--anexo"), QStringLiteral("EMP"), QStringLiteral("--pasta"),
                                           out};

    r = cli(verify);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("tudo confere com os manifestos"))) << r.out.toStdString();
    EXPECT_EQ(cli(compareWithFolder).exitCode, 0);

    // One byte of the archived EMP file changed; the manifest's hash of REC changed.
    QFile emp(folder + QStringLiteral("/EMP0114.TXT"));
    ASSERT_TRUE(emp.open(QIODevice::ReadWrite));
    QByteArray bytes = emp.readAll();
    bytes[bytes.indexOf('\n') + 20] = bytes[bytes.indexOf('\n') + 20] == '7' ? '8' : '7';
    emp.seek(0);
    emp.write(bytes);
    emp.close();
    QFile manifest(folder + QStringLiteral("/manifesto.json"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    QByteArray text = manifest.readAll();
    manifest.close();
    const QRegularExpression recHash(QStringLiteral("\"arquivo\": \"REC0114S.TXT\",[^}]*\"sha256\": \"([0-9a-f]{64})\""));
    const QRegularExpressionMatch m = recHash.match(QString::fromUtf8(text));
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const QString fake(64, QLatin1Char('0'));
    text.replace(m.captured(1).toLatin1(), fake.toLatin1());
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(text);
    manifest.close();

    r = cli(verify);
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression(id + QStringLiteral(" +EMP0114.TXT: SHA-256 esperado [0-9a-f]{64}, "
                                                                     "encontrado [0-9a-f]{64}\n"))))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("%1  REC0114S.TXT: SHA-256 esperado %2, encontrado %3\n")
                                   .arg(id, -28)
                                   .arg(fake, m.captured(1))))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("; 2 divergências.\n"))) << r.out.toStdString();
    r = cli(compareWithFolder);
    EXPECT_EQ(r.exitCode, 2) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("tcezq-cli: a geração %1 não confere com o seu manifesto: ").arg(id)))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("EMP0114.TXT: SHA-256 esperado "))) << r.err.toStdString();

    // A manifest that cannot be read: listed as damaged, counted by the check.
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write("{ \"bimestre\": ");
    manifest.close();
    r = cli({QStringLiteral("historico"), QStringLiteral("--programa"), sample});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("%1  manifesto ilegível\n").arg(id, -28));
    r = cli(verify);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("%1  manifesto.json: manifesto ilegível\n").arg(id, -28)))
        << r.out.toStdString();
    r = cli({QStringLiteral("comparar"), QStringLiteral("--programa"), sample, QStringLiteral("--anexo"),
             QStringLiteral("EMP"), QStringLiteral("--de"), id});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("não pode ser comparada: manifesto ilegível"))) << r.err.toStdString();
}
