// tcezq-cli validar as a person or a script runs it: what it prints, its exit status.
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// One run of the tool: its exit status and both output streams, decoded as UTF-8.
struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool's validar subcommand with the paths as further arguments, in the order given, and
// the reports below follow that order.
Result validar(const QStringList& paths)
{
    QProcess p;
    p.start(QStringLiteral(TCEZQ_CLI_PATH), QStringList{QStringLiteral("validar")} + paths);
    // Closing stdin gives the tool end of input at once, so it cannot sit waiting for typed input.
    p.closeWriteChannel();
    // A run gets 60 seconds, and past that it is killed so a hung check cannot stall the suite.
    if (!p.waitForFinished(60000))
        p.kill();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Builds a three-record file, each record ended by CR LF and closed by a ten-digit number counting
// 1 to 3, with value placed in the second record.
QByteArray planningFile(const QByteArray& value)
{
    const QByteArray header = "0ANEXO36   201406O09:07:4505/03/20140001" + QByteArray(100, 'P')
        + QByteArray(10, ' ') + "0000000001";
    // "1 01" plus 35 blanks is 39 characters, so a 14-character value sits in columns 40-53, the
    // span the error below names; both values used here are 14 characters long.
    const QByteArray line = "1 01" + QByteArray(35, ' ') + value + QByteArray(137, ' ') + "0000000002";
    const QByteArray trailer = "9" + QByteArray(149, ' ') + "0000000003";
    return header + "\r\n" + line + "\r\n" + trailer + "\r\n";
}

TEST(ValidateCommand, ReportsEachFileAndExitsByWhatItFound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The ok folder will hold only a file in order; vazia stays empty.
    QDir(dir.path()).mkdir(QStringLiteral("ok"));
    QDir(dir.path()).mkdir(QStringLiteral("vazia"));
    // Each QFile closes when the lambda returns, so the bytes are on disk before the tool reads
    // them.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("ok/ANEXO36.TXT"), planningFile("00000000012345"));
    // Same layout and a submission name, but the value carries a sign and a comma, so it is not a
    // centavos value.
    write(QStringLiteral("ANEXO36.TXT"), planningFile("-0000000012,45"));
    // Content in order under a name that is not a submission name, so it is refused by name alone.
    write(QStringLiteral("copia.txt"), planningFile("00000000012345"));

    const QString ok = dir.filePath(QStringLiteral("ok"));
    // A folder argument checks the files in it; one file in order gives exit 0 and a single
    // summary line with no totals line.
    Result r = validar({ok});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, ok + QStringLiteral("/ANEXO36.TXT: 3 linhas, leiaute em ordem.\n"));

    const QString bad = dir.filePath(QStringLiteral("ANEXO36.TXT"));
    // Each problem prints as path:record line, then a per-file summary, files in argument order,
    // and a totals line once two files were checked; exit 1.
    r = validar({bad, ok});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_EQ(r.out, bad + QStringLiteral(":2: registro 1, campo VANO1 (colunas 40-53): \"-0000000012,45\" não é um "
                                          "valor em centavos (dígitos, com \"-\" opcional no início)\n")
                         + bad + QStringLiteral(": 3 linhas, fora do leiaute (1 problema).\n") + ok
                         + QStringLiteral("/ANEXO36.TXT: 3 linhas, leiaute em ordem.\n"
                                          "2 arquivos conferidos, 1 fora do leiaute.\n"));

    const struct {
        QString path;
        QString error;
    } unreadable[] = {
        {dir.filePath(QStringLiteral("copia.txt")),
         QStringLiteral("tcezq-cli: copia.txt não tem o nome de um arquivo de envio\n")},
        {dir.filePath(QStringLiteral("nada")), QStringLiteral("tcezq-cli: %1 não encontrado\n").arg(dir.filePath("nada"))},
        {dir.filePath(QStringLiteral("vazia")),
         QStringLiteral("tcezq-cli: nenhum arquivo de envio em %1\n").arg(dir.filePath("vazia"))},
    };
    // Each bad argument is paired with the good folder: one argument that cannot be checked is
    // enough for exit 2, the message goes to stderr after the tool name, and for copia.txt only
    // the file name is shown.
    for (const auto& u : unreadable) {
        r = validar({u.path, ok});
        EXPECT_EQ(r.exitCode, 2) << u.path.toStdString();
        EXPECT_EQ(r.err, u.error);
    }
    // No paths at all also exits 2.
    r = validar({});
    EXPECT_EQ(r.exitCode, 2);
}

// A FIFO or a device given by name is refused unopened (a FIFO used to hang the check);
// in a folder, every entry left unchecked is named and the folder is not passed as in
// order.
TEST(ValidateCommand, SpecialFilesAreNeverOpenedAndEveryUncheckedEntryIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("ANEXO36.TXT"));
    // The pipe has a submission file's name, so only its type can make the tool refuse it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        QString kind;
    } byName[] = {
        {fifo, QStringLiteral("um FIFO (pipe nomeado)")},
        {QStringLiteral("/dev/zero"), QStringLiteral("um dispositivo")},
    };
    // Each is refused with exit 2 and nothing on stdout, and the message names the kind of entry.
    for (const auto& c : byName) {
        SCOPED_TRACE(c.path.toStdString());
        const Result r = validar({c.path});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, QStringLiteral("tcezq-cli: %1 é %2, não um arquivo; não foi aberto\n").arg(c.path, c.kind));
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }

    // A folder whose one submission file is in order, beside a FIFO with a submission
    // file's name, a FIFO in place of that file's error log, a subfolder and a note.
    const QString folder = dir.filePath(QStringLiteral("envio"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/antigos")));
    {
        // The scope closes both files before the tool runs, so ANEXO36.TXT is complete; leia.txt
        // is left empty.
        QFile f(folder + QStringLiteral("/ANEXO36.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(planningFile("00000000012345"));
        QFile note(folder + QStringLiteral("/leia.txt"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    }
    // One pipe has a submission name, the other a name outside that set.
    for (const char* name : {"/REC0114S.TXT", "/log_erro_ANEXO36.dat"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QLatin1String(name)).constData(), 0600), 0);
    const Result r = validar({folder});
    // Exit 2 even though the one submission file is in order, because other entries went
    // unchecked.
    EXPECT_EQ(r.exitCode, 2) << r.out.toStdString() << r.err.toStdString();
    // Every entry gets a line, in name order with capitals first, and no totals line follows.
    EXPECT_EQ(r.out, folder + QStringLiteral("/ANEXO36.TXT: 3 linhas, leiaute em ordem.\n") + folder
                         + QStringLiteral("/REC0114S.TXT: não conferido, é um FIFO (pipe nomeado).\n") + folder
                         + QStringLiteral("/antigos: não conferido, é uma pasta.\n") + folder
                         + QStringLiteral("/leia.txt: não conferido, não é um arquivo de envio.\n") + folder
                         + QStringLiteral("/log_erro_ANEXO36.dat: não conferido, é um FIFO (pipe nomeado).\n"));
}

} // namespace
