// tcezq-cli painel on the sample installation: an archive with nothing in it says so
// and writes nothing (exit 2); after a run, the picture and the CSV are written; an
// archived copy that no longer agrees with its manifest is left out and named (exit 1).
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq::test;

TEST(CliPanel, WritesThePictureAndTheCsvOrSaysThereIsNothingToShow)
{
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("exemplo"));
    ASSERT_EQ(runCli({QStringLiteral("exemplo"), QStringLiteral("--destino"), sample}).exitCode, 0);
    const QString png = dir.filePath(QStringLiteral("painel.png"));
    const QString csv = dir.filePath(QStringLiteral("painel.csv"));
    const QStringList painel{QStringLiteral("painel"), QStringLiteral("--programa"), sample, QStringLiteral("--png"),
                             png, QStringLiteral("--csv"), csv};

    CliResult r = runCli(painel);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("tcezq-cli: Nenhuma geração guardada no histórico ("))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(QFile::exists(csv));

    const QString out = dir.filePath(QStringLiteral("envio"));
    ASSERT_TRUE(QDir().mkpath(out));
    r = runCli({QStringLiteral("gerar"), QStringLiteral("--programa"), sample, QStringLiteral("--saida"), out,
                QStringLiteral("--anexos"), QStringLiteral("REC,EMP")});
    ASSERT_LE(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();

    // Another exercise or court code than the archive holds: nothing to show.
    const QList<std::pair<QStringList, QString>> nothing{
        {{QStringLiteral("--exercicio"), QStringLiteral("2015")},
         QStringLiteral("Nenhuma geração do exercício 2015 no histórico")},
        {{QStringLiteral("--orgao"), QStringLiteral("9999")},
         QStringLiteral("Nenhuma geração do órgão 9999 no exercício 2014 no histórico")},
    };
    for (const auto& [options, message] : nothing) {
        r = runCli(painel + options);
        EXPECT_EQ(r.exitCode, 2) << options.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }

    r = runCli(painel);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Painel do exercício 2014, órgão 1001 - 0000 - CONSOLIDADO.")))
        << r.out.toStdString();
    QFile picture(png);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QByteArray bytes = picture.readAll();
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_GT(bytes.size(), 20000); // four charts, not a blank page
    QFile figures(csv);
    ASSERT_TRUE(figures.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(figures.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    figures.close();
    ASSERT_EQ(rows.size(), 7);
    EXPECT_TRUE(rows.at(0).startsWith(QStringLiteral("Exercício;Órgão;Bimestre;Receita: previsão inicial")));
    EXPECT_TRUE(rows.at(1).startsWith(QStringLiteral("2014;1001;1;"))) << rows.at(1).toStdString();
    // Bimester 2 has no run: its figures are empty, not zero.
    EXPECT_TRUE(rows.at(2).startsWith(QStringLiteral("2014;1001;2;;;;;"))) << rows.at(2).toStdString();

    // An archived copy altered after it was kept: it no longer proves what was sent, so
    // it is left out and named, the rest written (exit 1).
    const QDir history(sample + QStringLiteral("/QUBA_8/BASE/HISTORICO_TCE"));
    const QStringList ids = history.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(ids.size(), 1);
    QFile copy(QDir(history.filePath(ids.first())).filePath(QStringLiteral("REC0114S.TXT")));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    QByteArray text = copy.readAll();
    const qsizetype revenue = text.indexOf("\r\n2 ");
    ASSERT_GT(revenue, 0);
    text[revenue + 2 + 2 + 9] = 'X'; // the initial forecast's first digit
    ASSERT_TRUE(copy.seek(0));
    copy.write(text);
    copy.close();
    r = runCli(painel);
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("tcezq-cli: fora do painel: REC0114S.TXT (geração %1) não confere com o manifesto: "
                                             "REC0114S.TXT: SHA-256 esperado ")
                                  .arg(ids.first())))
        << r.err.toStdString();
    ASSERT_TRUE(figures.open(QIODevice::ReadOnly));
    const QStringList after = QString::fromUtf8(figures.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    figures.close();
    ASSERT_EQ(after.size(), 7);
    EXPECT_TRUE(after.at(1).startsWith(QStringLiteral("2014;1001;1;;;;;"))) << after.at(1).toStdString();

    // Asked for neither file: a usage error.
    r = runCli({QStringLiteral("painel"), QStringLiteral("--programa"), sample});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("informe --png ARQUIVO, --csv ARQUIVO ou os dois")));
}
