// The program folder and the local form of the resolver's directory texts.
#include "app/LocalPath.h"
#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct LocalCase {
    const char* name;
    QString text;
    QString local;
};

// Each LocalCase instance runs this test once.
class LocalPath : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalPath, TurnsBackslashesIntoSlashes)
{
    EXPECT_EQ(tcezq::toLocalPath(GetParam().text), GetParam().local);
}

// Backslashes become slashes, but a text with a server prefix such as "srv01:" stays as it is. A
// colon after a folder name is not a server prefix. A leading double backslash becomes "//".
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

// Clears TCEZQ_PROGRAMA for each test and restores the earlier value, or its absence, afterwards.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qgetenv("TCEZQ_PROGRAMA");
        // Needed because qgetenv returns the same empty array whether the variable is unset or set
        // but empty.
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
    QTemporaryDir dir;

private:
    QByteArray saved_;
    bool hadValue_ = false;
};

TEST_F(ProgramFolderTest, OverrideWinsAndGetsATrailingSlash)
{
    // The variable names another folder, so the result shows that the argument takes priority over
    // it.
    qputenv("TCEZQ_PROGRAMA", "/outro");
    EXPECT_EQ(tcezq::programFolder(dir.path()), dir.path() + "/");
    // An argument that already has a trailing slash is not given a second one.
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
    // An empty value falls back to the executable's folder, exactly as an unset variable does.
    qputenv("TCEZQ_PROGRAMA", "");
    EXPECT_EQ(tcezq::programFolder(), QCoreApplication::applicationDirPath() + "/");
}

} // namespace
