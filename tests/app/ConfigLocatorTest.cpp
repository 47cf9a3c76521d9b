// Which QUBA.INI is used: the program folder's, or the per-user copy on terminal
// services.
#include "app/ConfigLocator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tcezq::configFilePath;
using tcezq::configFolder;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first; the path must use '/' for left() to find them.
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    // An ASSERT in a void helper only leaves the helper, and the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // The "<missing>" marker makes an absent file show up in a comparison's failure text.
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// The value has spaces around S, and the tests expect it still to count as terminal services.
const QByteArray kTerminal = "[QUBA]\r\nTERMINAL_SERVICES= S \r\nAno=2014\r\n";

class ConfigLocatorTest : public ::testing::Test {
protected:
    // The program folder with its trailing '/', the form configFolder is expected to return.
    QString program() const { return dir.path() + "/programa/"; }
    QString appData() const { return dir.path() + "/AppData/Roaming"; }
    // The per-user folder expected under APPDATA.
    QString userFolder() const { return appData() + "/Tavolent/QUBA_8/"; }
    QProcessEnvironment envWith(std::initializer_list<std::pair<const char*, QString>> vars) const
    {
        QProcessEnvironment env;
        for (const auto& [name, value] : vars)
            env.insert(name, value);
        return env;
    }
    // Each test gets a fresh temporary tree, which is removed when the fixture is destroyed.
    QTemporaryDir dir;
};

struct NoCopyCase {
    const char* name;
    QByteArray ini; // "<missing>": no file in the program folder
};

class LocatorProgramFolder : public ConfigLocatorTest, public ::testing::WithParamInterface<NoCopyCase> {};

TEST_P(LocatorProgramFolder, AnswersTheProgramFolderAndCopiesNothing)
{
    if (GetParam().ini != "<missing>")
        writeBytes(program() + "QUBA.INI", GetParam().ini);
    const auto env = envWith({{"APPDATA", appData()}});
    EXPECT_EQ(configFolder(program(), "QUBA.INI", env), program());
    // No per-user folder is made when the program folder's file is the answer.
    EXPECT_FALSE(QDir(appData()).exists());
}

// A lowercase s or the key in another section does not turn on the per-user copy, and neither does
// N, a missing key or a missing file.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocatorProgramFolder,
    ::testing::Values(NoCopyCase{"NoFile", "<missing>"},
                      NoCopyCase{"NoTerminalServicesKey", "[QUBA]\r\nAno=2014\r\n"},
                      NoCopyCase{"TerminalServicesN", "[QUBA]\r\nTERMINAL_SERVICES=N\r\n"},
                      NoCopyCase{"TerminalServicesLowerCaseS", "[QUBA]\r\nTERMINAL_SERVICES=s\r\n"},
                      NoCopyCase{"TerminalServicesInOtherSection", "[OUTRA]\r\nTERMINAL_SERVICES=S\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigLocatorTest, TerminalServicesMakesThePerUserCopyOnce)
{
    writeBytes(program() + "QUBA.INI", kTerminal);
    const auto env = envWith({{"APPDATA", appData()}});

    EXPECT_EQ(configFolder(program(), "QUBA.INI", env), userFolder());
    // The copy matches the program folder's file byte for byte.
    EXPECT_EQ(readBytes(userFolder() + "QUBA.INI"), kTerminal);
    EXPECT_EQ(configFilePath(program(), env), userFolder() + "QUBA.INI");

    // Later changes to the program folder's file do not reach the user's copy.
    writeBytes(program() + "QUBA.INI", QByteArray(kTerminal).replace("2014", "2015"));
    // On this second call the copy already exists, so it keeps the 2014 content.
    EXPECT_EQ(configFolder(program(), "QUBA.INI", env), userFolder());
    EXPECT_EQ(readBytes(userFolder() + "QUBA.INI"), kTerminal);
}

TEST_F(ConfigLocatorTest, ExistingPerUserCopyIsUsedAndNotOverwritten)
{
    writeBytes(program() + "QUBA.INI", kTerminal);
    const QByteArray own = "[QUBA]\r\nAno=2020\r\n";
    writeBytes(userFolder() + "quba.ini", own); // any spelling of the name counts
    const auto env = envWith({{"APPDATA", appData()}});

    EXPECT_EQ(configFolder(program(), "QUBA.INI", env), userFolder());
    EXPECT_EQ(readBytes(userFolder() + "quba.ini"), own);
    // No uppercase copy appears beside the existing one, and the spelling found is returned as it
    // is.
    EXPECT_FALSE(QFile::exists(userFolder() + "QUBA.INI"));
    EXPECT_EQ(configFilePath(program(), env), userFolder() + "quba.ini");
}

TEST_F(ConfigLocatorTest, ProgramFileNameMatchedWithoutRegardToCase)
{
    // The source is written as Quba.ini, and the copy is expected under the requested name
    // QUBA.INI.
    writeBytes(program() + "Quba.ini", kTerminal);
    const auto env = envWith({{"APPDATA", appData()}});
    EXPECT_EQ(configFolder(program(), "QUBA.INI", env), userFolder());
    EXPECT_EQ(readBytes(userFolder() + "QUBA.INI"), kTerminal);
}

TEST_F(ConfigLocatorTest, AppDataWithoutSlashUsesBackslashes)
{
    writeBytes(program() + "QUBA.INI", kTerminal);
    // A relative APPDATA resolves against the current folder, so the test moves the current folder
    // into the temporary tree and restores it right after the call.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString answer = configFolder(program(), "QUBA.INI", envWith({{"APPDATA", "Dados"}}));
    QDir::setCurrent(saved);
    // The answer keeps the relative form and joins its parts with backslashes, while the file
    // itself lands under dir/Dados.
    EXPECT_EQ(answer, "Dados\\Tavolent\\QUBA_8\\");
    EXPECT_EQ(readBytes(dir.path() + "/Dados/Tavolent/QUBA_8/QUBA.INI"), kTerminal);
}

struct NoAppDataCase {
    const char* name;
    const char* appData;    // nullptr: unset
    const char* xdg;        // relative to the temporary folder unless absolute-marker; nullptr: unset
    const char* home;       // nullptr: unset
    const char* userFolder; // expected, relative to the temporary folder; nullptr: program folder
};

class LocatorWithoutAppData : public ConfigLocatorTest, public ::testing::WithParamInterface<NoAppDataCase> {};

TEST_P(LocatorWithoutAppData, FallsBackToTheUsersConfigurationFolder)
{
    const NoAppDataCase& c = GetParam();
    writeBytes(program() + "QUBA.INI", kTerminal);
    QProcessEnvironment env;
    if (c.appData)
        env.insert("APPDATA", c.appData);
    // Values starting with '/' are placed inside the temporary tree; others, such as "relativo",
    // are inserted unchanged.
    if (c.xdg)
        env.insert("XDG_CONFIG_HOME", QString(c.xdg).startsWith('/') ? dir.path() + c.xdg : QString(c.xdg));
    if (c.home)
        env.insert("HOME", dir.path() + c.home);
    const QString expected = c.userFolder ? dir.path() + c.userFolder : program();
    EXPECT_EQ(configFolder(program(), "QUBA.INI", env), expected);
    if (c.userFolder) {
        EXPECT_EQ(readBytes(expected + "QUBA.INI"), kTerminal);
    }
}

// In order: XDG_CONFIG_HOME is used when APPDATA is unset or only spaces. Without it, or with a
// relative value, HOME/.config is used. With none of the three, the answer is the program folder
// and no copy is checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocatorWithoutAppData,
    ::testing::Values(
        NoAppDataCase{"XdgConfigHome", nullptr, "/xdg", "/casa", "/xdg/Tavolent/QUBA_8/"},
        NoAppDataCase{"BlankAppDataCountsAsUnset", "   ", "/xdg", "/casa", "/xdg/Tavolent/QUBA_8/"},
        NoAppDataCase{"HomeConfig", nullptr, nullptr, "/casa", "/casa/.config/Tavolent/QUBA_8/"},
        NoAppDataCase{"RelativeXdgIgnored", nullptr, "relativo", "/casa", "/casa/.config/Tavolent/QUBA_8/"},
        NoAppDataCase{"NoUserFolderAtAll", nullptr, nullptr, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigLocatorTest, UnmakeablePerUserFolderFallsBackToProgramFolder)
{
    writeBytes(program() + "QUBA.INI", kTerminal);
    // A plain file in place of the APPDATA folder makes the per-user folder impossible to create.
    writeBytes(dir.path() + "/arquivo", "not a folder");
    const auto env = envWith({{"APPDATA", dir.path() + "/arquivo"}});
    EXPECT_EQ(configFolder(program(), "QUBA.INI", env), program());
}

TEST_F(ConfigLocatorTest, ProgramFolderGetsATrailingSeparator)
{
    writeBytes(program() + "QUBA.INI", "[QUBA]\r\nAno=2014\r\n");
    QString withoutSlash = program();
    withoutSlash.chop(1);
    // With an empty environment and no TERMINAL_SERVICES key, the answer is the program folder,
    // now ending in '/'.
    EXPECT_EQ(configFolder(withoutSlash, "QUBA.INI", {}), program());
    EXPECT_EQ(configFilePath(withoutSlash, {}), program() + "QUBA.INI");
}

} // namespace
