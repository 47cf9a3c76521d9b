// tcezq-cli run the way an installed program is: no --programa, no TCEZQ_PROGRAMA,
// the configuration in the user's folder; and its version.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fields of one run: exitCode stays -1 until cliAt fills it, and out holds standard output
// followed by standard error as one text.
struct CliOutput {
    int exitCode = -1;
    QString out;
};

// tcezq-cli with HOME set to home and neither TCEZQ_PROGRAMA nor XDG_CONFIG_HOME.
CliOutput cliAt(const QString& home, const QStringList& args)
{
    // Starts from the real environment and then drops TCEZQ_PROGRAMA and XDG_CONFIG_HOME. That
    // leaves the program to find QUBA.INI the way an installed copy would, and with HOME pointed
    // at a temporary folder the user's configuration folder becomes HOME/.config/tcezq/.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TCEZQ_PROGRAMA"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("HOME"), home);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TCEZQ_CLI_PATH), args);
    // Closing standard input at once means any read the program makes from it ends straight away
    // instead of waiting for the 180-second limit.
    p.closeWriteChannel();
    // On timeout the process is killed, and the result still carries whatever output had arrived
    // by then.
    if (!p.waitForFinished(180000))
        p.kill();
    // Both streams are joined with standard output first, so the tests' contains() checks pass
    // whichever stream a message went to. The order in which lines of the two streams interleaved
    // is lost.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

TEST(InstalledCli, VersaoPrintsTheProjectVersion)
{
    QTemporaryDir home;
    const CliOutput r = cliAt(home.path(), {QStringLiteral("--versao")});
    EXPECT_EQ(r.exitCode, 0);
    // The whole output is compared, not searched, so any extra line on either stream fails the
    // test.
    EXPECT_EQ(r.out, QStringLiteral("tcezq-cli " TCEZQ_VERSION "\n"));
}

TEST(InstalledCli, WithoutAConfigurationSaysWhereItLooked)
{
    QTemporaryDir home;
    // The executable's folder, with a trailing slash, is the first place the message is expected
    // to list.
    const QString exeFolder = QFileInfo(QStringLiteral(TCEZQ_CLI_PATH)).absolutePath() + QLatin1Char('/');
    // Precondition: the build folder must hold no QUBA.INI, otherwise the program would find it
    // and never report the places it searched.
    ASSERT_FALSE(QFile::exists(exeFolder + QStringLiteral("QUBA.INI")));
    const CliOutput r = cliAt(home.path(), {QStringLiteral("verificar")});
    EXPECT_EQ(r.exitCode, 2);
    // The expected order of places is the executable's folder, then HOME/.config/tcezq/, then
    // /etc/tcezq/.
    EXPECT_TRUE(r.out.contains(QStringLiteral("QUBA.INI procurado em: %1, %2/.config/tcezq/, /etc/tcezq/\n")
                                   .arg(exeFolder, home.path())))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Erro: Arquivo de configuração não encontrado: ")));
}

// The sample made straight into the user's folder is found there by every command.
TEST(InstalledCli, SampleInTheUserFolderServesEveryCommand)
{
    QTemporaryDir home;
    const QString user = home.path() + QStringLiteral("/.config/tcezq/");
    // exemplo writes its sample straight into the user's configuration folder, which the next run
    // finds with no --programa at all.
    const CliOutput made = cliAt(home.path(), {QStringLiteral("exemplo"), QStringLiteral("--destino"), user});
    ASSERT_EQ(made.exitCode, 0) << made.out.toStdString();
    EXPECT_TRUE(made.out.contains(QStringLiteral("O programa já lê este QUBA.INI sem --programa "
                                                 "(configuração do usuário):\n  tcezq-cli verificar\n")))
        << made.out.toStdString();

    const CliOutput checked = cliAt(home.path(), {QStringLiteral("verificar")});
    EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString();
    // The same %1 appears twice: the reported program folder is the user folder, and the
    // configuration path is that folder followed by QUBA.INI.
    EXPECT_TRUE(checked.out.contains(QStringLiteral("Pasta do programa: %1 (configuração do usuário)\n"
                                                    "Configuração: %1QUBA.INI\n")
                                         .arg(user)))
        << checked.out.toStdString();

    const QString out = home.path() + QStringLiteral("/saida");
    ASSERT_TRUE(QDir().mkpath(out));
    // gerar with no --programa relies on the user folder's configuration; only the REC annex is
    // asked for, for bimester 1.
    const CliOutput made2 = cliAt(home.path(), {QStringLiteral("gerar"), QStringLiteral("--bimestre"), QStringLiteral("1"),
                                          QStringLiteral("--anexos"), QStringLiteral("REC"), QStringLiteral("--saida"),
                                          out});
    // An exit code of 1 is accepted as well as 0; what is checked is that the REC file was
    // written.
    EXPECT_LE(made2.exitCode, 1) << made2.out.toStdString();
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/REC0114S.TXT"))) << made2.out.toStdString();
}

// A sample elsewhere: the closing hint copies its QUBA.INI into the user's folder, and
// the copy is then what the program reads.
TEST(InstalledCli, SampleElsewhereTellsHowToPointAtIt)
{
    QTemporaryDir home;
    const QString sample = home.path() + QStringLiteral("/exemplo");
    const CliOutput made = cliAt(home.path(), {QStringLiteral("exemplo"), QStringLiteral("--destino"), sample});
    ASSERT_EQ(made.exitCode, 0) << made.out.toStdString();
    const QString user = home.path() + QStringLiteral("/.config/tcezq/");
    // The expected hint is one line with a two-space indent: create the user folder, then copy the
    // sample's QUBA.INI into it.
    const QString copy = QStringLiteral("  mkdir -p %1 && cp %2/QUBA.INI %1\n").arg(user, sample);
    ASSERT_TRUE(made.out.contains(copy)) << made.out.toStdString();

    // Does what the hint says, so the next verificar reads the copy.
    ASSERT_TRUE(QDir().mkpath(user));
    ASSERT_TRUE(QFile::copy(sample + QStringLiteral("/QUBA.INI"), user + QStringLiteral("QUBA.INI")));
    const CliOutput checked = cliAt(home.path(), {QStringLiteral("verificar")});
    EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString();
    EXPECT_TRUE(checked.out.contains(QStringLiteral("(configuração do usuário)"))) << checked.out.toStdString();
    // The copied QUBA.INI still leads to the database inside the sample folder, not inside the
    // user folder.
    EXPECT_TRUE(checked.out.contains(sample + QStringLiteral("/QUBA_8/BASE/ARQ2014/QUBA2014.FDB")))
        << checked.out.toStdString();
}

} // namespace

namespace {

// Every command and option the program's own summary names is in its manual page.
TEST(InstalledCli, ManualPageNamesEveryCommandAndOption)
{
    QTemporaryDir home;
    const CliOutput help = cliAt(home.path(), {QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    QFile page(QStringLiteral(TCEZQ_SOURCE_DIR "/packaging/man/tcezq-cli.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The manual escapes hyphens as "\-", so each escape is turned into a plain hyphen before
    // names such as --png can match.
    const QString manual = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));

    QStringList names;
    // Every "--word" in the help is taken. The pattern allows only lowercase letters, so an option
    // name holding a digit or an inner hyphen is cut short at it.
    static const QRegularExpression option(QStringLiteral("--[a-z]+"));
    for (auto it = option.globalMatch(help.out); it.hasNext();)
        names << it.next().captured();
    // Commands are the lowercase words that open a help line indented by exactly two spaces.
    static const QRegularExpression command(QStringLiteral("^  ([a-z]+)\\b"), QRegularExpression::MultilineOption);
    for (auto it = command.globalMatch(help.out); it.hasNext();)
        names << it.next().captured(1);
    names.removeDuplicates();
    // More than 20 names must be found; otherwise a change to the help's layout could leave the
    // list empty and the loop below would pass with nothing checked.
    ASSERT_GT(names.size(), 20);
    for (const QString& name : names)
        EXPECT_TRUE(manual.contains(name)) << name.toStdString();
}

} // namespace
