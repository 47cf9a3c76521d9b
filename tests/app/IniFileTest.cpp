// QUBA.INI read and written by the Windows profile-file rules.
#include "platform/AppError.h"
#include "app/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tcezq::AppError;
using tcezq::findFileNoCase;
using tcezq::IniFile;

namespace {

// Writes raw bytes, so each test sets line breaks and encoding exactly.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Returns the marker "<missing>" when the file cannot be opened; WriteCase uses the same marker to
// mean no file.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Each test gets its own temporary folder, removed with its contents afterwards.
class IniTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir dir;
};

// --- reading ---------------------------------------------------------------------

struct ReadCase {
    const char* name;
    QByteArray line; // written as the only key line of [QUBA]
    QString expected;
};

class IniReadValue : public IniTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadValue, ReadsTheValueLiterally)
{
    // A second key follows the tested line, so that line is never the file's last. The default
    // "padrao" shows up if the key is not found.
    writeBytes(file("QUBA.INI"), "[QUBA]\r\n" + GetParam().line + "\r\nOutra=1\r\n");
    const IniFile ini(file("QUBA.INI"));
    EXPECT_EQ(ini.value("QUBA", "X", "padrao"), GetParam().expected);
}

// Values are taken literally with no escape processing. Blanks around key and value, tabs
// included, are trimmed. A quote pair is dropped only when both ends use the same quote, with
// inner blanks kept. Neither ';' nor a later '=' inside a value ends it.
INSTANTIATE_TEST_SUITE_P(
    Values, IniReadValue,
    ::testing::Values(
        ReadCase{"BackslashesStayBackslashes", R"(X=d:\QUBA_8\BASE\)", R"(d:\QUBA_8\BASE\)"},
        ReadCase{"EscapeLookalikesAreLiteral", R"(X=a\nb\tc\\d\")", R"(a\nb\tc\\d\")"},
        ReadCase{"BlanksAroundValueAndKeyTrimmed", "  X  =   valor com espacos \t ", "valor com espacos"},
        ReadCase{"DoubleQuotesDropped", "X=\" com brancos \"", " com brancos "},
        ReadCase{"SingleQuotesDropped", "X='abc'", "abc"},
        ReadCase{"UnmatchedQuotesKept", "X=\"abc'", "\"abc'"},
        ReadCase{"LoneQuoteKept", "X=\"", "\""},
        ReadCase{"EmptyValueIsPresentAndEmpty", "X=", ""},
        ReadCase{"SemicolonInsideValueKept", "X=a;b", "a;b"},
        ReadCase{"EqualsInsideValueKept", "X=a=b", "a=b"},
        ReadCase{"KeyNameCaseIgnored", "x=minusculo", "minusculo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniTest, SectionAndKeyNamesMatchWithoutRegardToCase)
{
    // Section names may contain blanks, and both section and key lookups ignore case.
    writeBytes(file("QUBA.INI"), "[Quba]\r\nANO=2014\r\n[kelu2014 123]\r\ncaminho=c:\\k\\Kelu.mdb\r\n");
    const IniFile ini(file("QUBA.INI"));
    EXPECT_EQ(ini.value("QUBA", "Ano"), "2014");
    EXPECT_EQ(ini.value("quba", "ano"), "2014");
    EXPECT_EQ(ini.value("KELU2014 123", "Caminho"), "c:\\k\\Kelu.mdb");
    EXPECT_TRUE(ini.contains("qUbA", "aNo"));
}

TEST_F(IniTest, FirstOccurrenceOfAKeyWins)
{
    writeBytes(file("QUBA.INI"), "[QUBA]\r\nAno=2013\r\nano=2014\r\n");
    EXPECT_EQ(IniFile(file("QUBA.INI")).value("QUBA", "Ano"), "2013");
}

TEST_F(IniTest, AbsentKeyOrSectionGivesTheDefault)
{
    // A line starting with ';' is a comment, so Servidor counts as absent.
    writeBytes(file("QUBA.INI"), "[QUBA]\r\nAno=2014\r\n; Servidor=srv01\r\n");
    const IniFile ini(file("QUBA.INI"));
    EXPECT_EQ(ini.value("QUBA", "Servidor", "nenhum"), "nenhum"); // commented out
    EXPECT_EQ(ini.value("OUTRA", "Ano", "x"), "x");
    EXPECT_FALSE(ini.contains("QUBA", "Servidor"));
}

TEST_F(IniTest, MissingFileReadsAsAllKeysAbsent)
{
    // A missing file reads as every key absent. path() still returns the name given, and the
    // default default is empty text.
    const IniFile ini(file("QUBA.INI"));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.path(), file("QUBA.INI"));
    EXPECT_EQ(ini.value("QUBA", "Ano", "def"), "def");
    EXPECT_EQ(ini.value("QUBA", "Ano"), "");
}

TEST_F(IniTest, WindowsAccentedBytesAreDecoded)
{
    // The bytes are decoded as Windows-1252.
    writeBytes(file("QUBA.INI"), "[QUBA]\r\nNome=Jo\xe3o da Concei\xe7\xe3o \x80\r\n");
    EXPECT_EQ(IniFile(file("QUBA.INI")).value("QUBA", "Nome"), QString::fromUtf8("João da Conceição €"));
}

TEST_F(IniTest, FileNameIsFoundWithoutRegardToCase)
{
    writeBytes(file("quba.ini"), "[QUBA]\r\nAno=2014\r\n");
    // The file on disk is spelled in lowercase, yet it is found. path() reports the name as found
    // on disk.
    const IniFile ini(file("QUBA.INI"));
    EXPECT_TRUE(ini.exists());
    EXPECT_EQ(ini.path(), file("quba.ini"));
    EXPECT_EQ(ini.value("QUBA", "Ano"), "2014");
    EXPECT_EQ(findFileNoCase(dir.path(), "Quba.Ini"), file("quba.ini"));
    // With no match, findFileNoCase returns the folder joined to the name as given, and a trailing
    // slash on the folder is not doubled.
    EXPECT_EQ(findFileNoCase(dir.path() + "/", "OUTRO.INI"), file("OUTRO.INI"));
}

TEST_F(IniTest, ExactFileNameIsPreferredWhenBothSpellingsExist)
{
    writeBytes(file("quba.ini"), "[QUBA]\r\nAno=1\r\n");
    writeBytes(file("QUBA.INI"), "[QUBA]\r\nAno=2\r\n");
    EXPECT_EQ(IniFile(file("QUBA.INI")).value("QUBA", "Ano"), "2");
    EXPECT_EQ(IniFile(file("quba.ini")).value("QUBA", "Ano"), "1");
}

TEST_F(IniTest, ReloadSeesChangesMadeByOthers)
{
    writeBytes(file("QUBA.INI"), "[QUBA]\r\nAno=2014\r\n");
    IniFile ini(file("QUBA.INI"));
    writeBytes(file("QUBA.INI"), "[QUBA]\r\nAno=2015\r\n");
    // The file is read once, on construction, so a later change on disk shows only after reload().
    EXPECT_EQ(ini.value("QUBA", "Ano"), "2014"); // read once, on construction
    ini.reload();
    EXPECT_EQ(ini.value("QUBA", "Ano"), "2015");
}

// --- writing ---------------------------------------------------------------------

struct WriteCase {
    const char* name;
    // before holds the starting file bytes or the "<missing>" marker.
    QByteArray before; // "<missing>": no file
    const char* section;
    const char* key;
    QString value;
    QByteArray after;
};

class IniWriteValue : public IniTest, public ::testing::WithParamInterface<WriteCase> {};

// After setValue, three views must agree: the bytes on disk, the in-memory value and a fresh read
// of the file.
TEST_P(IniWriteValue, ChangesOnlyThatKey)
{
    const WriteCase& c = GetParam();
    if (c.before != "<missing>")
        writeBytes(file("QUBA.INI"), c.before);
    IniFile ini(file("QUBA.INI"));
    ini.setValue(c.section, c.key, c.value);
    EXPECT_EQ(readBytes(file("QUBA.INI")), c.after);
    EXPECT_EQ(ini.value(c.section, c.key), c.value.trimmed());
    EXPECT_EQ(IniFile(file("QUBA.INI")).value(c.section, c.key), c.value.trimmed());
}

// Holds comments, a key spaced around '=', a key with surrounding blanks, a blank line and a
// second section, so the writing tests can show which lines stay byte for byte.
const QByteArray kSample = "; configuracao do QUBA\r\n"
                           "[QUBA]\r\n"
                           "Ano = 2013\r\n"
                           "  Servidor=srv01  \r\n"
                           "Caminho_Base_Dados=d:\\QUBA_8\\BASE\\\r\n"
                           "\r\n"
                           "; caminho do Kelu\r\n"
                           "[KELU2014 12345678000190]\r\n"
                           "Caminho=c:\\Kelu\\Kelu.mdb\r\n";

// Rewriting keeps the file's key spelling and writes the line without the blanks around '=',
// leaving other lines untouched. A new key goes after the last key of its section, before any
// blank line, or right after the header if the section has no keys. A new section goes at the end.
// The file's line-break style is kept, and a final line without a break stays without one unless a
// section is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteValue,
    ::testing::Values(
        WriteCase{"ExistingKeyInOtherCaseIsRewritten", kSample, "quba", "ANO", "2014",
                  "; configuracao do QUBA\r\n[QUBA]\r\nAno=2014\r\n  Servidor=srv01  \r\n"
                  "Caminho_Base_Dados=d:\\QUBA_8\\BASE\\\r\n\r\n; caminho do Kelu\r\n"
                  "[KELU2014 12345678000190]\r\nCaminho=c:\\Kelu\\Kelu.mdb\r\n"},
        WriteCase{"NewKeyGoesAfterTheLastKeyOfItsSection", kSample, "QUBA", "DLL", "fbclient.dll",
                  "; configuracao do QUBA\r\n[QUBA]\r\nAno = 2013\r\n  Servidor=srv01  \r\n"
                  "Caminho_Base_Dados=d:\\QUBA_8\\BASE\\\r\nDLL=fbclient.dll\r\n\r\n; caminho do Kelu\r\n"
                  "[KELU2014 12345678000190]\r\nCaminho=c:\\Kelu\\Kelu.mdb\r\n"},
        WriteCase{"BackslashesWrittenLiterally", kSample, "kelu2014 12345678000190", "caminho",
                  "\\\\srv\\k\\Kelu.mdb",
                  "; configuracao do QUBA\r\n[QUBA]\r\nAno = 2013\r\n  Servidor=srv01  \r\n"
                  "Caminho_Base_Dados=d:\\QUBA_8\\BASE\\\r\n\r\n; caminho do Kelu\r\n"
                  "[KELU2014 12345678000190]\r\nCaminho=\\\\srv\\k\\Kelu.mdb\r\n"},
        WriteCase{"NewSectionAppendedAtTheEnd", kSample, "KELU2015 1", "Caminho", "x",
                  kSample + "[KELU2015 1]\r\nCaminho=x\r\n"},
        WriteCase{"LastLineWithoutBreak", "[QUBA]\r\nAno=2014", "QUBA", "Servidor", "srv02",
                  "[QUBA]\r\nAno=2014\r\nServidor=srv02"},
        WriteCase{"NewSectionAfterLastLineWithoutBreak", "[QUBA]\r\nAno=2014", "K", "C", "1",
                  "[QUBA]\r\nAno=2014\r\n[K]\r\nC=1\r\n"},
        WriteCase{"SectionWithoutKeys", "[QUBA]\r\n[OUTRA]\r\nA=1\r\n", "QUBA", "Ano", "2014",
                  "[QUBA]\r\nAno=2014\r\n[OUTRA]\r\nA=1\r\n"},
        WriteCase{"CommentedKeyIsNotTheKey", "[QUBA]\r\n;Ano=2012\r\n", "QUBA", "Ano", "2014",
                  "[QUBA]\r\nAno=2014\r\n;Ano=2012\r\n"},
        WriteCase{"UnixLineBreaksKept", "[QUBA]\nAno=2013\n", "QUBA", "Servidor", "s", "[QUBA]\nAno=2013\nServidor=s\n"},
        WriteCase{"MissingFileCreated", "<missing>", "QUBA", "Ano", "2014", "[QUBA]\r\nAno=2014\r\n"},
        WriteCase{"AccentedValueWrittenAsWindows1252", "[QUBA]\r\n", "QUBA", "Nome",
                  QString::fromUtf8("Ação €"), "[QUBA]\r\nNome=A\xe7\xe3o \x80\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Writing goes to the file found regardless of case, and no second spelling is created.
TEST_F(IniTest, WritingKeepsTheFileNameFoundOnDisk)
{
    writeBytes(file("quba.ini"), "[QUBA]\r\nAno=2013\r\n");
    IniFile ini(file("QUBA.INI"));
    ini.setValue("QUBA", "Ano", "2014");
    EXPECT_EQ(readBytes(file("quba.ini")), "[QUBA]\r\nAno=2014\r\n");
    EXPECT_FALSE(QFile::exists(file("QUBA.INI")));
}

TEST_F(IniTest, AccentedValueRoundTrips)
{
    const QString name = QString::fromUtf8("Município de São João — ÇÃÕÉÍÚ ü");
    // This one call creates the missing file, and the fresh IniFile on the next line reads it
    // back.
    IniFile(file("QUBA.INI")).setValue("QUBA", "Nome", name);
    // "—" has a Windows-1252 byte (0x97) and survives too.
    EXPECT_EQ(IniFile(file("QUBA.INI")).value("QUBA", "Nome"), name);
}

TEST_F(IniTest, UnwritableFileRaisesAnErrorNamingIt)
{
    // The parent folders do not exist and setValue does not create them.
    const QString path = dir.path() + "/nao/existe/QUBA.INI";
    IniFile ini(path);
    try {
        ini.setValue("QUBA", "Ano", "2014");
        // FAIL() records the failure and returns without throwing, so the catch block does not
        // swallow it.
        FAIL() << "no error";
    } catch (const AppError& e) {
        // The message is "Unable to write to " followed by the path given.
        EXPECT_EQ(e.message(), "Unable to write to " + path);
    }
}

} // namespace
