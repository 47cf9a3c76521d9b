// The checked fields of a record line: what each kind of field writes for ordinary,
// oversized and hostile values, and the error-log line each change leaves.
#include "generation/LineFields.h"

#include "QtPrinters.h"
#include "generation/GeneratedFiles.h"
#include "generation/SubmissionFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tcezq;

namespace {

// Every error-4 log line starts with this text when the LineFields in the test is built for record
// "2". Each case adds the field name, the reason and ")".
const QString kPrefix = QStringLiteral("Registro:2 Sequência:1 Erro:4 Descrição do Erro: Informação do Registro "
                                       "Inválida(Campo:");

struct FieldCase {
    const char* name;
    // Calls one LineFields method on the fields under test and returns the text it wrote.
    std::function<QString(LineFields&)> write;
    // The exact field text expected, padding included. The log next to it lists the expected lines
    // in order and is empty when nothing may be logged.
    QString field;
    QStringList log;
};

// A C string literal cannot carry a NUL inside it, so '~' marks each NUL in the source text. For
// example, "A~B" becomes A, NUL, B.
QString ctl(const char* text)
{
    QString s = QString::fromLatin1(text);
    s.replace(QLatin1Char('~'), QChar(u'\0'));
    return s;
}

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineFieldsTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(LineFieldsTest, WritesTheFieldAndLogsWhatChanged)
{
    // Each case gets its own temporary directory and a new submission file, "EMP0114". Its
    // LineFields is bound to record "2", so log lines never carry over between cases.
    const FieldCase& c = GetParam();
    QTemporaryDir dir;
    GeneratedFiles list;
    SubmissionFile out{list, dir.path() + QLatin1Char('/')};
    out.create(QStringLiteral("EMP0114"));
    LineFields fields(out, QStringLiteral("2"));
    EXPECT_EQ(c.write(fields), c.field);
    // If the log file cannot be opened, the list stays empty. A case that logs nothing therefore
    // passes only if no log line was written.
    QStringList log;
    QFile f(out.partLogPath());
    if (f.open(QIODevice::ReadOnly)) // Windows-1252: its accented letters read as Latin-1
        log = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(log, c.log);
    out.abandon();
}

// The field label each method repeats inside its log lines, as in "NOME COM MAIS DE 5 CARACTERES".
const QString kName = QStringLiteral("NOME");

// The control-character literal is split after \x1b so that 'D' is not read as another hex digit.
// Its NUL, tab, ESC and DEL each become one blank, and only one log line is written. CRLF counts
// as a single blank. Text with both a control character and too much length logs the control
// character first. The run "#$D#$A" vanishes from "AB#$D#$ACD" without a log line, leaving "ABCD".
// The leading method cuts text without logging.
INSTANTIATE_TEST_SUITE_P(
    Values, LineFieldsTest,
    ::testing::Values(
        FieldCase{"ShortTextIsPadded", [](LineFields& l) { return l.text(QStringLiteral("ABC"), kName, 5); },
                  QStringLiteral("ABC  "), {}},
        FieldCase{"LongTextIsCutAndLogged", [](LineFields& l) { return l.text(QStringLiteral("ABCDEFG"), kName, 5); },
                  QStringLiteral("ABCDE"), {kPrefix + QStringLiteral("NOME COM MAIS DE 5 CARACTERES)")}},
        FieldCase{"ControlCharactersBecomeBlanks",
                  [](LineFields& l) { return l.text(ctl("A~B\tC\x1b" "D\x7f"), kName, 8); },
                  QStringLiteral("A B C D "), {kPrefix + QStringLiteral("NOME COM CARACTERE DE CONTROLE)")}},
        FieldCase{"LineBreakIsOneBlank", [](LineFields& l) { return l.text(QStringLiteral("A\r\nB"), kName, 4); },
                  QStringLiteral("A B "), {kPrefix + QStringLiteral("NOME COM CARACTERE DE CONTROLE)")}},
        FieldCase{"BothLoggedInOrder", [](LineFields& l) { return l.text(QStringLiteral("AB\tCDEF"), kName, 4); },
                  QStringLiteral("AB C"),
                  {kPrefix + QStringLiteral("NOME COM CARACTERE DE CONTROLE)"),
                   kPrefix + QStringLiteral("NOME COM MAIS DE 4 CARACTERES)")}},
        FieldCase{"MemoLineBreakMarkerIsDropped",
                  [](LineFields& l) { return l.text(QStringLiteral("AB#$D#$ACD"), kName, 5); },
                  QStringLiteral("ABCD "), {}},
        FieldCase{"LayoutCutIsSilent", [](LineFields& l) { return l.leading(QStringLiteral("ABCDEFG"), kName, 5); },
                  QStringLiteral("ABCDE"), {}},
        FieldCase{"AmountFits", [](LineFields& l) { return l.money(Money::fromCents(-12345), kName, 8); },
                  QStringLiteral("-0012345"), {}},
        FieldCase{"AmountBeyondTheFieldIsNines",
                  [](LineFields& l) { return l.money(Money::fromCents(123456789012345), kName, 14); },
                  QStringLiteral("99999999999999"), {kPrefix + QStringLiteral("NOME FORA DO TAMANHO DO CAMPO)")}},
        FieldCase{"NegativeAmountBeyondTheField",
                  [](LineFields& l) { return l.money(Money::fromCents(-12345678901234), kName, 14); },
                  QStringLiteral("-9999999999999"), {kPrefix + QStringLiteral("NOME FORA DO TAMANHO DO CAMPO)")}},
        FieldCase{"UnreadableAmount", [](LineFields& l) { return l.money(QVariant(QStringLiteral("1e+30")), kName, 14); },
                  QStringLiteral("99999999999999"), {kPrefix + QStringLiteral("NOME FORA DO TAMANHO DO CAMPO)")}},
        FieldCase{"DigitsBeyondTheField", [](LineFields& l) { return l.digits(QStringLiteral("12345"), kName, 3); },
                  QStringLiteral("999"), {kPrefix + QStringLiteral("NOME FORA DO TAMANHO DO CAMPO)")}},
        FieldCase{"EmptyCodeKeepsItsPlaces", [](LineFields& l) { return l.code(QString(), kName, 2); },
                  QStringLiteral("  "),
                  {QStringLiteral("Registro:2 Sequência:1 Erro:1 Descrição do Erro: Campo Vazio(Campo:NOME)")}},
        FieldCase{"ChoiceOfTheTable", [](LineFields& l) { return l.choice(QStringLiteral("1"), kName, 1, {"0", "1", "3"}); },
                  QStringLiteral("1"), {}},
        FieldCase{"EmptyChoiceKeepsItsPlace", [](LineFields& l) { return l.choice(QString(), kName, 1, {"0", "1", "3"}); },
                  QStringLiteral(" "),
                  {QStringLiteral("Registro:2 Sequência:1 Erro:1 Descrição do Erro: Campo Vazio(Campo:NOME)")}},
        FieldCase{"ChoiceOutsideTheTableKeepsItsPlace",
                  [](LineFields& l) { return l.choice(QStringLiteral("7"), kName, 1, {"0", "1", "3"}); },
                  QStringLiteral(" "), {kPrefix + QStringLiteral("NOME COM VALOR INVÁLIDO)")}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// A null QString adds nothing, so the three parts join to "ABC".
TEST(LineFields, FieldsInOrderJoinsThem)
{
    EXPECT_EQ(fieldsInOrder({QStringLiteral("A"), QString(), QStringLiteral("BC")}), QStringLiteral("ABC"));
}

} // namespace
