// Directory codes turned into folders, for server and local installations.
#include "platform/AppError.h"
#include "app/DirectoryResolver.h"
#include "app/IniFile.h"
#include "app/QubaConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tcezq::AppError;
using tcezq::DirectoryResolver;
using tcezq::IniFile;
using tcezq::QubaConfig;

namespace {

// Server installation: Servidor is set, Caminho_Base_Dados is the folder as the server sees it and
// Diretorio_Servidor is the same folder as this computer sees it. B-type codes use the first with
// a "srv01:" prefix, and D-type codes use the second; for example, B gives "srv01:" +
// "d:\QUBA_8\BASE\" + "ARQ" + "2014" + "\".
const QByteArray kServer = "[QUBA]\r\n"
                           "Ano=2014\r\n"
                           "Servidor=srv01\r\n"
                           "Caminho_Base_Dados=d:\\QUBA_8\\BASE\\\r\n"
                           "Diretorio_Servidor=s:\\QUBA_8\\BASE\\\r\n";

// Local installation: with no Servidor line the local table applies, so B, D and BK all resolve
// under Caminho_Base_Dados with no server prefix.
const QByteArray kLocal = "[QUBA]\r\n"
                          "Ano=2014\r\n"
                          "Caminho_Base_Dados=c:\\Quba_8\\Base\\\r\n";

// Fixture shared by all resolver tests: each test gets a fresh temporary folder that acts as the
// program folder, and helpers write QUBA.INI there and then either parse it directly or hand the
// folder to a DirectoryResolver.
class ResolverTest : public ::testing::Test {
protected:
    // The trailing slash lets callers append "QUBA.INI" directly.
    QString program() const { return dir.path() + "/"; }
    void writeIni(const QByteArray& bytes)
    {
        QFile f(program() + "QUBA.INI");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope, so the bytes are on disk before the caller
        // parses or resolves.
        f.write(bytes);
    }
    // Parses the written file without a resolver, so lookup tests never touch the disk beyond this
    // file.
    QubaConfig configOf(const QByteArray& bytes)
    {
        writeIni(bytes);
        return QubaConfig(IniFile(program() + "QUBA.INI"));
    }
    // Built with an empty environment; TerminalServicesReadsThePerUserCopy is the test that
    // supplies APPDATA.
    DirectoryResolver resolver() const { return DirectoryResolver(program(), QProcessEnvironment()); }
    // Returns the AppError message, or the marker "<no error>" when resolve returns normally, so a
    // test expecting an error fails with a readable value instead of passing. Any other exception
    // type propagates.
    QString errorOf(const QString& code) const
    {
        try {
            resolver().resolve(code);
        } catch (const AppError& e) {
            return e.message();
        }
        return "<no error>";
    }
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// One row of the code table. The name becomes the test-name suffix, so each name must be unique
// and hold only letters, digits or underscores.
struct TableCase {
    const char* name;
    QByteArray ini;
    const char* code;
    // Expected text from lookup and resolve. On a server it can carry a "server:" prefix and need
    // not be a local path.
    QString path;
    // Can differ from path: for BKAB on a server, path is the server's "d:\..." view, while the
    // folder created is the "s:\..." view from Diretorio_Servidor.
    QString create; // folder the code makes when missing
};

// Each row runs through two tests: the static lookup and the file-reading resolve.
class ResolverTable : public ResolverTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(ResolverTable, LooksUpTheRow)
{
    const TableCase& c = GetParam();
    // lookup takes an already parsed config and only computes text. It returns the path and the
    // folder to create, and creates nothing.
    const auto r = DirectoryResolver::lookup(configOf(c.ini), c.code);
    EXPECT_EQ(r.path, c.path);
    EXPECT_EQ(r.folderToCreate, c.create);
}

// Checks that resolve, which reads QUBA.INI itself and may create a folder, gives the same text as
// lookup.
TEST_P(ResolverTable, ResolveReadsTheFileAndGivesTheSameText)
{
    const TableCase& c = GetParam();
    writeIni(c.ini);
    // Rows that create nothing can be compared directly. Rows that create a folder are checked
    // through the failure message, because their drive-letter folders cannot be made.
    if (c.create.isEmpty()) {
        EXPECT_EQ(resolver().resolve(c.code), c.path);
        return;
    }
    // The folder to make lies under a drive-letter folder that does not exist here
    // (taken relative to an empty working folder), so making it fails and names it.
    const QString saved = QDir::currentPath();
    QTemporaryDir empty;
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    const QString error = errorOf(c.code);
    // Restored before `empty` is destroyed and removed, so later tests do not run inside a deleted
    // folder.
    QDir::setCurrent(saved);
    // The message is the fixed Portuguese prefix followed by the folder exactly as lookup reported
    // it in folderToCreate.
    EXPECT_EQ(error, QString::fromUtf8("Não é possível criar o diretório: ") + c.create);
}

// ini with key set to value: the key's line replaced, or the key added at the end.
QByteArray with(const QByteArray& ini, const char* key, const char* value)
{
    // Splitting on '\n' leaves each line's '\r' attached, so a replaced line adds '\r' back. Only
    // the first line that starts with "key=" (case-sensitive) is replaced, so "Servidor=" never
    // matches "ServidorTABDEF=". For example, with(kServer, "Servidor", "srv07") turns
    // "Servidor=srv01\r" into "Servidor=srv07\r". Appending assumes the input ends with "\r\n".
    QList<QByteArray> lines = ini.split('\n');
    const QByteArray prefix = QByteArray(key) + '=';
    for (QByteArray& line : lines)
        if (line.startsWith(prefix)) {
            line = prefix + value + '\r';
            return lines.join('\n');
        }
    return ini + prefix + value + "\r\n";
}

// Appends SO_Servidor=LINUX and replaces Caminho_Base_Dados with a Unix path. Server-side codes
// then join with '/', for example B gives "srv01:/srv/quba_8/base/ARQ2014/", while D, which is
// this computer's view, keeps '\'.
const QByteArray kLinux = with(with(kServer, "SO_Servidor", "LINUX"), "Caminho_Base_Dados", "/srv/quba_8/base/");

// Year codes subtract from Ano. BA and DA give 2013, a digit after the A counts further back (BA2
// gives 2012, DA3 gives 2011), B2A to B4A give 2012 to 2010, and DAX with no digit is one year
// back. TD and TB cut the folder after QUBA_8 and add TABDEF. On a server an unknown code gives
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Server, ResolverTable,
    ::testing::Values(
        TableCase{"D", kServer, "D", R"(s:\QUBA_8\BASE\ARQ2014\)", {}},
        TableCase{"LowerCaseD", kServer, "d", R"(s:\QUBA_8\BASE\ARQ2014\)", {}},
        TableCase{"B", kServer, "B", R"(srv01:d:\QUBA_8\BASE\ARQ2014\)", {}},
        TableCase{"DA", kServer, "DA", R"(s:\QUBA_8\BASE\ARQ2013\)", {}},
        TableCase{"DA3", kServer, "DA3", R"(s:\QUBA_8\BASE\ARQ2011\)", {}},
        TableCase{"DAWithoutNumber", kServer, "DAX", R"(s:\QUBA_8\BASE\ARQ2013\)", {}},
        TableCase{"BA", kServer, "BA", R"(srv01:d:\QUBA_8\BASE\ARQ2013\)", {}},
        TableCase{"BA2", kServer, "BA2", R"(srv01:d:\QUBA_8\BASE\ARQ2012\)", {}},
        TableCase{"LowerCaseBa2", kServer, "ba2", R"(srv01:d:\QUBA_8\BASE\ARQ2012\)", {}},
        TableCase{"B2A", kServer, "B2A", R"(srv01:d:\QUBA_8\BASE\ARQ2012\)", {}},
        TableCase{"B3A", kServer, "B3A", R"(srv01:d:\QUBA_8\BASE\ARQ2011\)", {}},
        TableCase{"B4A", kServer, "B4A", R"(srv01:d:\QUBA_8\BASE\ARQ2010\)", {}},
        TableCase{"TD", kServer, "TD", R"(s:\QUBA_8\TABDEF\)", {}},
        TableCase{"TB", kServer, "TB", R"(srv01:d:\QUBA_8\TABDEF\)", {}},
        TableCase{"BK", kServer, "BK", R"(d:\QUBA_8\BASE\ARQ2014\)", {}},
        TableCase{"BKA", kServer, "BKA", R"(d:\QUBA_8\BASE\ARQ2013\)", {}},
        TableCase{"BKT", kServer, "BKT", R"(d:\QUBA_8\BASE\ARQ2014\TEMP\)", {}},
        TableCase{"BKAD", kServer, "BKAD", R"(s:\QUBA_8\BASE\ARQ2014\BCK\)", R"(s:\QUBA_8\BASE\ARQ2014\BCK\)"},
        TableCase{"BKAB", kServer, "BKAB", R"(d:\QUBA_8\BASE\ARQ2014\BCK\)", R"(s:\QUBA_8\BASE\ARQ2014\BCK\)"},
        TableCase{"AP", kServer, "AP", R"(s:\QUBA_8\BASE\)", {}},
        TableCase{"TPD", kServer, "TPD", R"(s:\QUBA_8\BASE\ARQ2014\TEMP\)", R"(s:\QUBA_8\BASE\ARQ2014\TEMP\)"},
        TableCase{"TPB", kServer, "TPB", R"(d:\QUBA_8\BASE\ARQ2014\TEMP\)", R"(s:\QUBA_8\BASE\ARQ2014\TEMP\)"},
        TableCase{"DE", kServer, "DE", R"(s:\QUBA_8\BASE\ARQ2014\EXPORTA\)", R"(s:\QUBA_8\BASE\ARQ2014\EXPORTA\)"},
        TableCase{"DI", kServer, "DI", R"(s:\QUBA_8\BASE\ARQ2014\IMPORTA\)", R"(s:\QUBA_8\BASE\ARQ2014\IMPORTA\)"},
        TableCase{"RTM", kServer, "RTM", R"(s:\QUBA_8\BASE\RTM\)", R"(s:\QUBA_8\BASE\RTM\)"},
        TableCase{"EXE", kServer, "EXE", R"(s:\QUBA_8\)", {}},
        TableCase{"UnknownCodeIsEmpty", kServer, "XYZ", "", {}},
        // SO_Servidor "LINUX": server-side paths use "/", this computer's keep "\".
        TableCase{"LinuxB", kLinux, "B",
                  "srv01:/srv/quba_8/base/ARQ2014/", {}},
        TableCase{"LinuxD", kLinux, "D",
                  R"(s:\QUBA_8\BASE\ARQ2014\)", {}},
        TableCase{"LinuxBA", kLinux, "BA",
                  "srv01:/srv/quba_8/base/ARQ2013/", {}},
        TableCase{"LinuxTB", kLinux, "TB",
                  "srv01:/srv/QUBA_8/TABDEF/", {}},
        TableCase{"LinuxBKT", kLinux, "BKT",
                  "/srv/quba_8/base/ARQ2014/TEMP/", {}},
        TableCase{"LinuxBKAB", kLinux, "BKAB",
                  "/srv/quba_8/base/ARQ2014/BCK/", R"(s:\QUBA_8\BASE\ARQ2014\BCK\)"},
        TableCase{"LinuxInLowerCaseIsNotLinux", with(kServer, "SO_Servidor", "linux"), "B",
                  R"(srv01:d:\QUBA_8\BASE\ARQ2014\)", {}},
        // Tables server and folders.
        TableCase{"ServidorTabdefAbsentUsesServidor", with(kServer, "Servidor", "srv07"), "TB",
                  R"(srv07:d:\QUBA_8\TABDEF\)", {}},
        TableCase{"ServidorTabdefGiven", with(kServer, "ServidorTABDEF", "tab01"), "TB",
                  R"(tab01:d:\QUBA_8\TABDEF\)", {}},
        TableCase{"CaminhoTabdefEndingWithBackslash",
                  with(kServer, "Caminho_Base_Dados_TABDEF", "e:\\COMUM\\"), "TB", R"(srv01:e:\COMUM\TABDEF\)", {}},
        TableCase{"CaminhoTabdefWithoutBackslash", with(kServer, "Caminho_Base_Dados_TABDEF", "e:\\COMUM"), "TB",
                  R"(srv01:e:\COMUM\TABDEF\)", {}},
        TableCase{"DiretorioTabdefGiven", with(kServer, "Diretorio_Servidor_TABDEF", "t:\\quba_8\\x\\"), "TD",
                  R"(t:\QUBA_8\TABDEF\)", {}},
        TableCase{"DiretorioTabdefBlankCountsAsAbsent", with(kServer, "Diretorio_Servidor_TABDEF", "    "), "TD",
                  R"(s:\QUBA_8\TABDEF\)", {}},
        TableCase{"DiretorioTabdefWithoutQuba8", with(kServer, "Diretorio_Servidor_TABDEF", "t:\\comum\\"), "TD",
                  R"(t:\comum\TABDEF\)", {}},
        TableCase{"ExeWithoutQuba8EndingWithBackslash", with(kServer, "Diretorio_Servidor", "s:\\pasta\\"), "EXE",
                  R"(s:\pasta\)", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a server, BKA, BKT and unknown codes all fall to the QUBA_8 root plus TABDEF, and EXE
// and TD upper-case the QUBA_8 part. The "MissingFile" row writes an empty file, so the base path
// and Ano are both empty and B gives just "ARQ\". A Servidor of blanks counts as no server.
INSTANTIATE_TEST_SUITE_P(
    Local, ResolverTable,
    ::testing::Values(
        TableCase{"B", kLocal, "B", R"(c:\Quba_8\Base\ARQ2014\)", {}},
        TableCase{"D", kLocal, "D", R"(c:\Quba_8\Base\ARQ2014\)", {}},
        TableCase{"BK", kLocal, "BK", R"(c:\Quba_8\Base\ARQ2014\)", {}},
        TableCase{"BA", kLocal, "BA", R"(c:\Quba_8\Base\ARQ2013\)", {}},
        TableCase{"BA2", kLocal, "BA2", R"(c:\Quba_8\Base\ARQ2012\)", {}},
        TableCase{"DA", kLocal, "DA", R"(c:\Quba_8\Base\ARQ2013\)", {}},
        TableCase{"DA3", kLocal, "da3", R"(c:\Quba_8\Base\ARQ2011\)", {}},
        TableCase{"B2A", kLocal, "B2A", R"(c:\Quba_8\Base\ARQ2012\)", {}},
        TableCase{"B3A", kLocal, "B3A", R"(c:\Quba_8\Base\ARQ2011\)", {}},
        TableCase{"B4A", kLocal, "B4A", R"(c:\Quba_8\Base\ARQ2010\)", {}},
        TableCase{"AP", kLocal, "AP", R"(c:\Quba_8\Base\)", {}},
        TableCase{"BKAD", kLocal, "BKAD", R"(c:\Quba_8\Base\ARQ2014\BCK\)", R"(c:\Quba_8\Base\ARQ2014\BCK\)"},
        TableCase{"BKAB", kLocal, "BKAB", R"(c:\Quba_8\Base\ARQ2014\BCK\)", R"(c:\Quba_8\Base\ARQ2014\BCK\)"},
        TableCase{"TPB", kLocal, "TPB", R"(c:\Quba_8\Base\ARQ2014\TEMP\)", R"(c:\Quba_8\Base\ARQ2014\TEMP\)"},
        TableCase{"TPD", kLocal, "TPD", R"(c:\Quba_8\Base\ARQ2014\TEMP\)", R"(c:\Quba_8\Base\ARQ2014\TEMP\)"},
        TableCase{"DE", kLocal, "DE", R"(c:\Quba_8\Base\ARQ2014\EXPORTA\)", R"(c:\Quba_8\Base\ARQ2014\EXPORTA\)"},
        TableCase{"DI", kLocal, "DI", R"(c:\Quba_8\Base\ARQ2014\IMPORTA\)", R"(c:\Quba_8\Base\ARQ2014\IMPORTA\)"},
        TableCase{"RTM", kLocal, "RTM", R"(c:\Quba_8\Base\RTM\)", R"(c:\Quba_8\Base\RTM\)"},
        TableCase{"EXE", kLocal, "EXE", R"(c:\QUBA_8\)", {}},
        TableCase{"TD", kLocal, "TD", R"(c:\QUBA_8\TABDEF\)", {}},
        TableCase{"TB", kLocal, "TB", R"(c:\QUBA_8\TABDEF\)", {}},
        TableCase{"BKA", kLocal, "BKA", R"(c:\QUBA_8\TABDEF\)", {}},
        TableCase{"BKT", kLocal, "BKT", R"(c:\QUBA_8\TABDEF\)", {}},
        TableCase{"Unknown", kLocal, "XYZ", R"(c:\QUBA_8\TABDEF\)", {}},
        TableCase{"LinuxIgnoredWithoutServer", with(kLocal, "SO_Servidor", "LINUX"), "B",
                  R"(c:\Quba_8\Base\ARQ2014\)", {}},
        TableCase{"TDWithoutQuba8", "[QUBA]\r\nAno=2014\r\nCaminho_Base_Dados=c:\\bases\\\r\n", "TD",
                  R"(c:\bases\TABDEF\)", {}},
        TableCase{"EXEWithoutQuba8", "[QUBA]\r\nAno=2014\r\nCaminho_Base_Dados=c:\\bases\\\r\n", "EXE",
                  R"(c:\bases\)", {}},
        TableCase{"MissingFileUsesTheLocalTable", "", "B", "ARQ\\", {}},
        TableCase{"BlankServidorIsLocal", with(kLocal, "Servidor", "   "), "B", R"(c:\Quba_8\Base\ARQ2014\)", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RootCase {
    const char* name;
    QString folder;
    QString root;
};

// Tests the free function quba8Root on its own.
class Quba8Root : public ::testing::TestWithParam<RootCase> {};

TEST_P(Quba8Root, CutsAfterTheFirstQuba8)
{
    // quba8Root finds the first "quba_8" regardless of case, keeps the text before it, writes that
    // part as "QUBA_8" and drops the rest. "QUBA_80" is still cut because the match is a
    // substring. With no match, the input comes back unchanged, trailing backslash included.
    EXPECT_EQ(tcezq::quba8Root(GetParam().folder), GetParam().root);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Quba8Root,
    ::testing::Values(RootCase{"LowerCaseFolder", R"(d:\quba_8\base\)", R"(d:\QUBA_8)"},
                      RootCase{"MixedCaseAtEnd", R"(d:\Quba_8)", R"(d:\QUBA_8)"},
                      RootCase{"FirstOccurrence", R"(a\quba_8\b\QUBA_8\c)", R"(a\QUBA_8)"},
                      RootCase{"LongerNameStillCut", R"(d:\QUBA_80\y)", R"(d:\QUBA_8)"},
                      RootCase{"WithoutQuba8Unchanged", R"(d:\x\)", R"(d:\x\)"},
                      RootCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Ano that is not a number ------------------------------------------------------

struct AnoCase {
    // pathOrError holds the expected path when error is false and the expected message when it is
    // true.
    const char* name;
    QByteArray ini;
    const char* code;
    QString pathOrError;
    bool error;
};

class ResolverAno : public ResolverTest, public ::testing::WithParamInterface<AnoCase> {};

// Codes that do year arithmetic need Ano to parse as an integer and otherwise raise AppError
// "'<Ano>' is not a valid integer value". Codes that only paste Ano keep its text, so Ano=20x4
// gives D = "...\ARQ20x4\".
TEST_P(ResolverAno, YearArithmeticFailsOtherCodesKeepTheText)
{
    const AnoCase& c = GetParam();
    writeIni(c.ini);
    if (c.error)
        EXPECT_EQ(errorOf(c.code), c.pathOrError);
    else
        EXPECT_EQ(resolver().resolve(c.code), c.pathOrError);
}

// Both base configs leave out Ano so each case can append its own. Used as they stand, an absent
// Ano reads as empty, as in AbsentServerDA2.
const QByteArray kServerNoAno = "[QUBA]\r\nServidor=srv01\r\nCaminho_Base_Dados=d:\\QUBA_8\\BASE\\\r\n"
                                "Diretorio_Servidor=s:\\QUBA_8\\BASE\\\r\n";
const QByteArray kLocalNoAno = "[QUBA]\r\nCaminho_Base_Dados=c:\\Quba_8\\Base\\\r\n";

// Local BKA maps to the TABDEF folder and never reads the year, so a text Ano does not fail there;
// on a server, BKA does year arithmetic and fails. "2014.0" is rejected because only integers
// parse.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolverAno,
    ::testing::Values(
        AnoCase{"EmptyServerBA", kServerNoAno + "Ano=\r\n", "BA", "'' is not a valid integer value", true},
        AnoCase{"AbsentServerDA2", kServerNoAno, "DA2", "'' is not a valid integer value", true},
        AnoCase{"TextServerB2A", kServerNoAno + "Ano=20x4\r\n", "B2A", "'20x4' is not a valid integer value", true},
        AnoCase{"TextServerB4A", kServerNoAno + "Ano=20x4\r\n", "B4A", "'20x4' is not a valid integer value", true},
        AnoCase{"TextServerBKA", kServerNoAno + "Ano=20x4\r\n", "BKA", "'20x4' is not a valid integer value", true},
        AnoCase{"TextServerD", kServerNoAno + "Ano=20x4\r\n", "D", R"(s:\QUBA_8\BASE\ARQ20x4\)", false},
        AnoCase{"TextServerB", kServerNoAno + "Ano=20x4\r\n", "B", R"(srv01:d:\QUBA_8\BASE\ARQ20x4\)", false},
        AnoCase{"EmptyServerBK", kServerNoAno + "Ano=\r\n", "BK", R"(d:\QUBA_8\BASE\ARQ\)", false},
        AnoCase{"EmptyLocalDA", kLocalNoAno + "Ano=\r\n", "DA", "'' is not a valid integer value", true},
        AnoCase{"TextLocalB3A", kLocalNoAno + "Ano=dois\r\n", "B3A", "'dois' is not a valid integer value", true},
        AnoCase{"TextLocalD", kLocalNoAno + "Ano=dois\r\n", "D", R"(c:\Quba_8\Base\ARQdois\)", false},
        AnoCase{"TextLocalBKANeedsNoYear", kLocalNoAno + "Ano=dois\r\n", "BKA", R"(c:\QUBA_8\TABDEF\)", false},
        AnoCase{"DecimalPointIsNotAnInteger", kLocalNoAno + "Ano=2014.0\r\n", "BA",
                "'2014.0' is not a valid integer value", true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- folders made on demand --------------------------------------------------------

TEST_F(ResolverTest, LocalCodeMakesItsFolderOnceWhenTheParentExists)
{
    // The temporary path uses '/' and the resolver appends with '\', so the expected strings
    // reproduce that mixture.
    const QString base = dir.path() + "/QUBA_8/BASE/";
    ASSERT_TRUE(QDir().mkpath(base + "ARQ2014"));
    writeIni("[QUBA]\r\nAno=2014\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n");

    EXPECT_EQ(resolver().resolve("BKAD"), base + "ARQ2014\\BCK\\");
    EXPECT_TRUE(QDir(base + "ARQ2014/BCK").exists());
    // The second call, with the lowercase code bkab, finds BCK already present and returns the
    // path without error.
    EXPECT_EQ(resolver().resolve("bkab"), base + "ARQ2014\\BCK\\"); // already there: fine
    EXPECT_EQ(resolver().resolve("RTM"), base + "RTM\\");
    EXPECT_TRUE(QDir(base + "RTM").exists());
}

TEST_F(ResolverTest, MissingParentStopsWithTheFolderInTheMessage)
{
    const QString base = dir.path() + "/QUBA_8/BASE/";
    ASSERT_TRUE(QDir().mkpath(base));
    writeIni("[QUBA]\r\nAno=2014\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n");

    // TPB's parent ARQ2014 does not exist. Creation goes one level only, so it fails and the
    // message names the full target folder.
    EXPECT_EQ(errorOf("TPB"), QString::fromUtf8("Não é possível criar o diretório: ") + base + "ARQ2014\\TEMP\\");
    EXPECT_FALSE(QDir(base + "ARQ2014").exists()); // one level only: the parent is not made
}

TEST_F(ResolverTest, ServerCodeMakesTheFolderOnThisComputersView)
{
    const QString mapped = dir.path() + "/mapeado/QUBA_8/BASE/";
    ASSERT_TRUE(QDir().mkpath(mapped + "ARQ2014"));
    writeIni("[QUBA]\r\nAno=2014\r\nServidor=srv01\r\nCaminho_Base_Dados=d:\\QUBA_8\\BASE\\\r\n"
             "Diretorio_Servidor=" + mapped.toUtf8() + "\r\n");

    // The returned path is the server's view, built from Caminho_Base_Dados, while the folder is
    // made under Diretorio_Servidor, this computer's view of the same place.
    EXPECT_EQ(resolver().resolve("TPB"), R"(d:\QUBA_8\BASE\ARQ2014\TEMP\)");
    EXPECT_TRUE(QDir(mapped + "ARQ2014/TEMP").exists());
    // DE is a D-type code, so its returned path is the mapped view itself.
    EXPECT_EQ(resolver().resolve("DE"), mapped + "ARQ2014\\EXPORTA\\");
    EXPECT_TRUE(QDir(mapped + "ARQ2014/EXPORTA").exists());
}

TEST_F(ResolverTest, CodesWithoutCreationTouchNothing)
{
    const QString base = dir.path() + "/QUBA_8/BASE/";
    ASSERT_TRUE(QDir().mkpath(base));
    writeIni("[QUBA]\r\nAno=2014\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n");
    EXPECT_EQ(resolver().resolve("D"), base + "ARQ2014\\");
    // TD cuts the base after QUBA_8 and appends "\TABDEF\", giving dir + "/QUBA_8\TABDEF\".
    // Neither D nor TD creates anything.
    EXPECT_EQ(resolver().resolve("TD"), dir.path() + "/QUBA_8\\TABDEF\\");
    EXPECT_FALSE(QDir(base + "ARQ2014").exists());
    EXPECT_FALSE(QDir(dir.path() + "/QUBA_8/TABDEF").exists());
}

TEST_F(ResolverTest, FileInTheWayOfAFolderIsReported)
{
    const QString base = dir.path() + "/QUBA_8/BASE/";
    ASSERT_TRUE(QDir().mkpath(base));
    // A plain file with the folder's name makes creation fail. The resolver reports it rather than
    // treating the existing entry as the folder.
    QFile blocker(base + "RTM");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    writeIni("[QUBA]\r\nAno=2014\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n");
    EXPECT_EQ(errorOf("RTM"), QString::fromUtf8("Não é possível criar o diretório: ") + base + "RTM\\");
}

// --- the file is read afresh ---------------------------------------------------------

TEST_F(ResolverTest, ChangeToTheFileTakesEffectAtTheNextCall)
{
    writeIni(kLocal);
    // One resolver object reads the file again on each call, and config() likewise reflects the
    // file as it is now.
    const DirectoryResolver r = resolver();
    EXPECT_EQ(r.resolve("B"), R"(c:\Quba_8\Base\ARQ2014\)");

    IniFile ini(program() + "QUBA.INI");
    ini.setValue("QUBA", "Ano", "2015");
    EXPECT_EQ(r.resolve("B"), R"(c:\Quba_8\Base\ARQ2015\)");
    EXPECT_EQ(r.config().fiscalYear(), "2015");

    ini.setValue("QUBA", "Servidor", "srv09");
    EXPECT_EQ(r.resolve("B"), R"(srv09:c:\Quba_8\Base\ARQ2015\)");
    EXPECT_EQ(r.config().server(), "srv09");
}

TEST_F(ResolverTest, TerminalServicesReadsThePerUserCopy)
{
    // With TERMINAL_SERVICES=S and APPDATA set, the resolver works from a per-user copy under
    // APPDATA. The DLL value read back through the copy shows that the copy holds the program
    // folder's keys, though the test wrote only the program-folder file.
    writeIni("[QUBA]\r\nTERMINAL_SERVICES=S\r\nAno=2014\r\nCaminho_Base_Dados=c:\\Q\\\r\nDLL=gds32.dll\r\n");
    QProcessEnvironment env;
    env.insert("APPDATA", dir.path() + "/AppData");
    const DirectoryResolver r(program(), env);
    const QString copy = dir.path() + "/AppData/Tavolent/QUBA_8/QUBA.INI";

    EXPECT_EQ(r.resolve("B"), R"(c:\Q\ARQ2014\)");
    EXPECT_EQ(r.iniPath(), copy);
    IniFile(copy).setValue("QUBA", "Ano", "2016");
    EXPECT_EQ(r.resolve("B"), R"(c:\Q\ARQ2016\)");
    EXPECT_EQ(r.config().dll(), "gds32.dll");
    EXPECT_EQ(r.config().iniPath(), copy);
}

TEST_F(ResolverTest, MissingFileReadsAsDefaults)
{
    // No file is written at all. Absent keys read as empty, the server system defaults to WINDOWS
    // and the server separator to a backslash.
    const QubaConfig cfg = resolver().config();
    EXPECT_EQ(cfg.fiscalYear(), "");
    EXPECT_EQ(cfg.server(), "");
    EXPECT_EQ(cfg.dll(), "");
    EXPECT_EQ(cfg.serverSystem(), "WINDOWS");
    EXPECT_FALSE(cfg.serverInstallation());
    EXPECT_EQ(cfg.serverSeparator(), "\\");
}

} // namespace
