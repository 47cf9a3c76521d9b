// The accounting database's server dies in the middle of a run: the run stops with a
// message that the connection was lost (the server's text after it), exit 2, and the
// file being written is not left behind; the earlier file stays as it was.
#include "FirebirdServer.h"
#include "FixtureInstallation.h"
#include "../generation/WriterTestRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace tcezq::test;

// Enough budget classifications for the expense file to take a while.
QString manyClassifications(int count)
{
    // Appends one program row, one project row and an EXECUTE BLOCK that inserts count DESDIS rows
    // with FICHA 1..count and CODLO the counter left-padded with zeros to 7 digits (42 gives
    // '0000042'). SET TERM switches the statement terminator to ^ so the semicolons inside the
    // block do not end the statement early, and switches it back afterwards.
    return kWriterTestBodies
           + QStringLiteral("INSERT INTO TABPROGRAMA VALUES ('0001', 'ADMINISTRAÇÃO');"
                            "INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENÇÃO');"
                            "SET TERM ^ ;"
                            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "PROJATIV, CATEC, FONCODIGO, DOTAC) VALUES (:I, 1, 'N', '52211000', LPAD(:I, 7, '0'), "
                            "'04', '122', '0001', '2001', '3.3.90.39', '001', 10); I = I + 1; END END^"
                            "SET TERM ; ^")
                 .arg(count);
}

TEST(LostConnection, ServerKilledMidRunStopsTheRunWithoutAPartialFile)
{
    FixtureInstallation fx(2014);
    // 60000 classifications keep the expense file being written long enough for the server to be
    // stopped while the run is still inside it.
    fx.createDatabase(2014, manyClassifications(60000));
    fx.writeCourtRevenueDocuments();
    FirebirdServer server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    // The installation reaches its databases through the server.
    fx.setIni(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1/%1").arg(server.port()));
    fx.setIni(QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
    fx.setIni(QStringLiteral("Diretorio_Servidor"), fx.baseFolder());
    fx.setIni(QStringLiteral("Diretorio_Servidor_TABDEF"), fx.baseFolder());

    QTemporaryDir out;
    {
        // A previous output file of the same name; the run must leave it byte for byte as it is.
        QFile earlier(out.filePath(QStringLiteral("DES0114S.TXT")));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier file\r\n");
    }
    QProcess p;
    p.start(QStringLiteral(TCEZQ_CLI_PATH),
            {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(), QStringLiteral("--saida"),
             out.path(), QStringLiteral("--anexos"), QStringLiteral("DES")});
    p.closeWriteChannel();
    const QString part = out.filePath(QStringLiteral("DES0114S.TXT.part"));
    bool started = false;
    // Polls every 10 ms, at most 6000 times (about 60 s), until the .part file appears or the
    // process ends; the .part file shows that writing has begun, so stopping the server afterwards
    // hits the run in the middle.
    for (int i = 0; i < 6000 && p.state() != QProcess::NotRunning && !started; ++i) {
        started = QFile::exists(part);
        if (!started)
            QThread::msleep(10);
    }
    ASSERT_TRUE(started) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
    // stop() sends SIGTERM and kills the server after 500 ms, so the CLI sees the connection drop
    // at once rather than a clean shutdown.
    server.stop();

    ASSERT_TRUE(p.waitForFinished(120000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A conexão com o banco de dados da contabilidade foi perdida.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Arquivos não gravados: DES0114S.TXT."))) << text.toStdString();
    // The partial file is removed, not left next to the earlier one.
    EXPECT_FALSE(QFile::exists(part));
    QFile earlier(out.filePath(QStringLiteral("DES0114S.TXT")));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier file\r\n"));
}

} // namespace
