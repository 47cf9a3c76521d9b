// tcezq-cli --help names where the user guide is, or says it was not found and where it
// looked.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Runs tcezq-cli --help with TCEZQ_MANUAL pointing at the given folder and the rest of the
// environment kept, and expects exit 0 either way.
QString helpWith(const QString& manualFolder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TCEZQ_MANUAL"), manualFolder);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TCEZQ_CLI_PATH), {QStringLiteral("--help")});
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        p.kill();
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ManualWhere, HelpNamesTheGuideOrWhereItLooked)
{
    QTemporaryDir empty;
    // Both folders are cleaned so the expected line carries no doubled or trailing separators.
    const QString built = QDir::cleanPath(QStringLiteral(TCEZQ_MANUAL_DIR));
    const QString none = QDir::cleanPath(empty.path());
    const struct {
        QString folder;
        QString line;
    } cases[] = {
        {built, QStringLiteral("Manual do usuário: %1/index.html (F1 no programa abre o capítulo da janela).").arg(built)},
        {none, QStringLiteral("Manual do usuário: não encontrado (procurado em %1).").arg(none)},
    };
    // The usage text must still appear, together with the guide line for a built guide or for an
    // empty folder.
    for (const auto& c : cases) {
        const QString out = helpWith(c.folder);
        EXPECT_TRUE(out.contains(QStringLiteral("Uso: tcezq-cli"))) << out.toStdString();
        EXPECT_TRUE(out.contains(c.line)) << out.toStdString();
    }
}

} // namespace
