// The program folder and the local form of the resolver's directory texts.
#include "app/LocalPath.h"
#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// name becomes the generated test's name; text is the input and local is the expected result of
// toLocalPath.
struct LocalCase {
    const char* name;
    QString text;
    QString local;
};

class LocalPath : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalPath, TurnsBackslashesIntoSlashes)
{
    EXPECT_EQ(tcezq::toLocalPath(GetParam().text), GetParam().local);
}

// Backslashes become slashes, and a UNC prefix becomes "//". A text that starts with a "srv01:"
// server prefix is returned unchanged. A colon that comes after a slash does not start a server
// prefix, so that path is still converted. The trailing lambda names each instance after its name
// field.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalPath,
    ::testing::Values(LocalCase{"DriveLetterPath", R"(d:\QUBA_8\BASE\ARQ2014\)", "d:/QUBA_8/BASE/ARQ2014/"},
                      LocalCase{"MixedSeparators", R"(/tmp/x/QUBA_8\TABDEF\)", "/tmp/x/QUBA_8/TABDEF/"},
                      LocalCase{"ServerPathLeftAlone", R"(srv01:d:\QUBA_8\BASE\ARQ2014\)",
                                R"(srv01:d:\QUBA_8\BASE\ARQ2014\)"},
                      LocalCase{"ServerWithLinuxPath", "srv01:/srv/base/", "srv01:/srv/base/"},
                      LocalCase{"ColonAfterAFolderIsNotAServer", R"(/tmp/a:b\c)", "/tmp/a:b/c"},
                      LocalCase{"UncShare", R"(\\srv\share\QUBA_8\)", "//srv/share/QUBA_8/"},
                      LocalCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Saves TCEZQ_PROGRAMA and clears it before each test, then puts it back afterwards. The variable
// each test sets therefore never leaks into another test or the runner.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qgetenv("TCEZQ_PROGRAMA");
        // Kept separately because qgetenv gives the same empty array for an unset variable and for
        // one set to an empty value.
        hadValue_ = qEnvironmentVariableIsSet("TCEZQ_PROGRAMA");
        qunsetenv("TCEZQ_PROGRAMA");
    }
    void TearDown() override
    {
        if (hadValue_)
            qputenv("TCEZQ_PROGRAMA", saved_);
        else
            qunsetenv("TCEZQ_PROGRAMA");
    }
    // An existing temporary folder, used as the override argument or as the variable's value.
    QTemporaryDir dir;

private:
    QByteArray saved_;
    bool hadValue_ = false;
};

TEST_F(ProgramFolderTest, OverrideWinsAndGetsATrailingSlash)
{
    // The variable points somewhere else, so the only way to get dir back is for the explicit
    // argument to win.
    qputenv("TCEZQ_PROGRAMA", "/outro");
    EXPECT_EQ(tcezq::programFolder(dir.path()), dir.path() + "/");
    // A path that already ends in a slash does not get a second one.
    EXPECT_EQ(tcezq::programFolder(dir.path() + "/"), dir.path() + "/");
}

TEST_F(ProgramFolderTest, EnvironmentVariableWhenNoOverride)
{
    qputenv("TCEZQ_PROGRAMA", dir.path().toLocal8Bit());
    EXPECT_EQ(tcezq::programFolder(), dir.path() + "/");
}

TEST_F(ProgramFolderTest, ExecutableFolderOtherwise)
{
    EXPECT_EQ(tcezq::programFolder(), QCoreApplication::applicationDirPath() + "/");
    // A variable set to an empty value behaves as if it were unset.
    qputenv("TCEZQ_PROGRAMA", "");
    EXPECT_EQ(tcezq::programFolder(), QCoreApplication::applicationDirPath() + "/");
}

} // namespace

// The places an installed program looks for its QUBA.INI, in order, each case a
// layout of folders holding one and an environment.
namespace {

struct PlaceCase {
    const char* name;
    QStringList holding;     // folders (relative to the test's root) that hold a QUBA.INI
    QStringList environment; // "NAME=value", "@" standing for the test's root
    QString cliOverride;     // relative to the root; empty for none
    // origin is the expected reason for the choice. folder is the expected chosen folder, always
    // with a trailing slash.
    tcezq::ProgramFolderOrigin origin;
    QString folder;          // relative to the root
    QStringList searched;    // relative to the root ("/etc-tcezq/" is the computer's folder)
};

class ProgramFolderPlaces : public ::testing::TestWithParam<PlaceCase> {};

// Under a temporary root, bin stands for the executable's folder and etc-tcezq for the computer's
// folder. home/.config/tcezq and xdg/tcezq are the two possible user folders.
TEST_P(ProgramFolderPlaces, TakesTheFirstPlaceThatApplies)
{
    const PlaceCase& c = GetParam();
    QTemporaryDir root;
    const QString r = root.path();
    for (const QString& f : {QStringLiteral("bin"), QStringLiteral("home/.config/tcezq"),
                             QStringLiteral("xdg/tcezq"), QStringLiteral("etc-tcezq")})
        ASSERT_TRUE(QDir().mkpath(r + "/" + f));
    for (const QString& f : c.holding) {
        QFile ini(r + "/" + f);
        // Opening for writing creates an empty file. Only its presence matters, not its content.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }
    // Built from nothing rather than from the process environment, so only the case's own
    // variables are visible.
    QProcessEnvironment env;
    for (QString pair : c.environment) {
        pair.replace(QLatin1Char('@'), r);
        // The split is at the first '=', so "TCEZQ_PROGRAMA=" inserts the variable with an empty
        // value.
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    }
    // An empty cliOverride is passed as a null QString, meaning there is no command-line folder.
    const tcezq::ProgramFolderChoice choice = tcezq::locateProgramFolder(
        c.cliOverride.isEmpty() ? QString() : r + "/" + c.cliOverride, env, r + "/bin", r + "/etc-tcezq");
    EXPECT_EQ(choice.origin, c.origin);
    EXPECT_EQ(choice.folder, r + c.folder);
    QStringList searched;
    for (const QString& s : c.searched)
        searched << r + s;
    // searched lists the folders examined up to and including the one chosen. It is empty when the
    // command line or the variable decided.
    EXPECT_EQ(choice.searched, searched);
    EXPECT_FALSE(tcezq::originText(choice.origin).isEmpty());
}

using O = tcezq::ProgramFolderOrigin;
// The full search order when none of the earlier folders holds a file: executable, user, then
// computer.
const QStringList kAllSearched{"/bin/", "/home/.config/tcezq/", "/etc-tcezq/"};

// An absolute XDG_CONFIG_HOME replaces HOME/.config, while a relative one is ignored. Without HOME
// the user folder is not searched at all. When no folder holds the file, the executable folder is
// chosen after all three were searched.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolderPlaces,
    ::testing::Values(
        PlaceCase{"NoneHoldsOneThenTheExecutableFolder", {}, {"HOME=@/home"}, {}, O::NoConfiguration, "/bin/",
                  kAllSearched},
        PlaceCase{"ExecutableFolderFirst",
                  {"bin/QUBA.INI", "home/.config/tcezq/QUBA.INI", "etc-tcezq/QUBA.INI"},
                  {"HOME=@/home"}, {}, O::ExecutableFolder, "/bin/", {"/bin/"}},
        PlaceCase{"UserFolderBeforeTheComputers", {"home/.config/tcezq/QUBA.INI", "etc-tcezq/QUBA.INI"},
                  {"HOME=@/home"}, {}, O::UserFolder, "/home/.config/tcezq/", {"/bin/", "/home/.config/tcezq/"}},
        PlaceCase{"ComputerFolderLast", {"etc-tcezq/QUBA.INI"}, {"HOME=@/home"}, {}, O::SystemFolder,
                  "/etc-tcezq/", kAllSearched},
        PlaceCase{"NameMatchedWithoutRegardToCase", {"home/.config/tcezq/quba.ini"}, {"HOME=@/home"}, {},
                  O::UserFolder, "/home/.config/tcezq/", {"/bin/", "/home/.config/tcezq/"}},
        PlaceCase{"XdgConfigHomeTakesThePlaceOfHome", {"xdg/tcezq/QUBA.INI", "home/.config/tcezq/QUBA.INI"},
                  {"HOME=@/home", "XDG_CONFIG_HOME=@/xdg"}, {}, O::UserFolder, "/xdg/tcezq/",
                  {"/bin/", "/xdg/tcezq/"}},
        PlaceCase{"RelativeXdgConfigHomeIsIgnored", {"home/.config/tcezq/QUBA.INI"},
                  {"HOME=@/home", "XDG_CONFIG_HOME=xdg"}, {}, O::UserFolder, "/home/.config/tcezq/",
                  {"/bin/", "/home/.config/tcezq/"}},
        PlaceCase{"NoHomeSkipsTheUserFolder", {"etc-tcezq/QUBA.INI"}, {}, {}, O::SystemFolder, "/etc-tcezq/",
                  {"/bin/", "/etc-tcezq/"}},
        PlaceCase{"EnvironmentVariableBeforeAnyPlace", {"bin/QUBA.INI"}, {"HOME=@/home", "TCEZQ_PROGRAMA=@/xdg"},
                  {}, O::Environment, "/xdg/", {}},
        PlaceCase{"EmptyEnvironmentVariableIsIgnored", {"bin/QUBA.INI"}, {"TCEZQ_PROGRAMA="}, {},
                  O::ExecutableFolder, "/bin/", {"/bin/"}},
        PlaceCase{"CommandLineBeforeTheEnvironmentVariable", {}, {"TCEZQ_PROGRAMA=@/xdg"}, "home", O::CommandLine,
                  "/home/", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
