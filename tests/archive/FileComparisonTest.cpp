// Two versions of one submission file compared record by record: records are paired
// by their key, whatever line they stand on; what a new run rewrites anyway (the time
// of writing, the sequence numbers) is no difference; a broken line is compared whole
// and an amount that is not a number makes the comparison fail, naming the line.
#include "archive/FileComparison.h"
#include "layout/FileLayout.h"
#include "platform/Win1252.h"

#include "QtPrinters.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>

using namespace tcezq;
using namespace tcezq::archive;
using layout::FieldKind;

namespace {

using Values = QMap<QString, QString>;

// Writes an amount in cents as the fixed 14-character text of a money field: zero-padded to 14
// digits, or a minus sign and then 13 digits. For example, 25000 becomes "00000000025000" and
// -2345 becomes "-0000000002345".
QString cents(qint64 value)
{
    return value < 0 ? QLatin1Char('-') + QString::number(-value).rightJustified(13, QLatin1Char('0'))
                     : QString::number(value).rightJustified(14, QLatin1Char('0'));
}

// A line of the record type of the layout: the values given, every other field at a
// valid value of its kind; numbering at n.
QByteArray lineOf(const QString& kind, char type, const Values& values, int n)
{
    // If more than one layout has this kind, the loop keeps the last match.
    const layout::FileLayout* fileLayout = nullptr;
    for (const layout::FileLayout& l : layout::fileLayouts())
        if (l.kind == kind)
            fileLayout = &l;
    const layout::LayoutRecord* record = fileLayout->record(type);
    QString line;
    // Builds the line field by field in layout order, so each field lands at the offset the layout
    // gives it.
    for (const layout::LayoutField& f : record->fields) {
        QString v = values.value(f.name);
        bool numeric = false;
        // Given values are used as they are. They are never numeric here, so they are padded with
        // blanks on the right. That is why amounts are passed already formatted by cents().
        if (!values.contains(f.name)) {
            switch (f.kind) {
            case FieldKind::Literal: v = f.values; break;
            // A choice field takes its first alternative, the text before the first '|'.
            case FieldKind::Choice: v = f.values.section(QLatin1Char('|'), 0, 0); break;
            case FieldKind::Date:
            case FieldKind::DateOrBlank: v = QStringLiteral("05/03/2014"); break;
            case FieldKind::Time: v = QStringLiteral("09:07:45"); break;
            case FieldKind::Year: v = QStringLiteral("2014"); break;
            case FieldKind::Bimester: v = QStringLiteral("01"); break;
            case FieldKind::Digits:
            // Digits and Money fields with no value become all zeros through the padding below.
            case FieldKind::Money: numeric = true; break;
            case FieldKind::Sequence:
            case FieldKind::Count: v = QString::number(n); numeric = true; break;
            case FieldKind::Text:
            case FieldKind::Blanks: break;
            }
        }
        // rightJustified and leftJustified do not truncate by default, so a value longer than its
        // field widens the line.
        line += numeric ? v.rightJustified(f.width, QLatin1Char('0')) : v.leftJustified(f.width, QLatin1Char(' '));
    }
    // The line is returned as Windows-1252 bytes, so accented creditor names take one byte per
    // character.
    return toWin1252(line);
}

// One commitment record: its number is the record key, and the amount is in cents.
struct Commitment {
    const char* number;
    const char* creditor;
    qint64 value;
};

const Commitment A{"000001", "JOSÉ DA SILVA", 10000};
const Commitment B{"000002", "MARIA SOUZA", 25000};
const Commitment C{"000003", "OBRAS LTDA", 99999};
const Commitment D{"000004", "PAPELARIA CENTRAL", 1250};

// Returns a copy of c with a new amount. A null creditor keeps the old name.
Commitment with(Commitment c, qint64 value, const char* creditor = nullptr)
{
    c.value = value;
    if (creditor)
        c.creditor = creditor;
    return c;
}

// A commitments file of the first bimester of 2014, written at the time given.
QList<QByteArray> commitmentLines(const QList<Commitment>& commitments, const char* time = "09:07:45",
                                  const char* date = "05/03/2014")
{
    QList<QByteArray> lines{lineOf(QStringLiteral("EMP"), '0',
                                   {{QStringLiteral("hora"), QString::fromLatin1(time)},
                                    {QStringLiteral("data"), QString::fromLatin1(date)},
                                    {QStringLiteral("codorgao"), QStringLiteral("0001")},
                                    {QStringLiteral("nomeorgao"), QStringLiteral("PREFEITURA DE SÃO JOÃO")}},
                                   1)};
    for (const Commitment& c : commitments)
        lines << lineOf(QStringLiteral("EMP"), '1',
                        {{QStringLiteral("empenho"), QString::fromLatin1(c.number)},
                         {QStringLiteral("processo"), QStringLiteral("PROC ") + QString::fromLatin1(c.number)},
                         {QStringLiteral("nome_credor"), QString::fromUtf8(c.creditor)},
                         {QStringLiteral("valor_emp"), cents(c.value)}},
                        int(lines.size()) + 1);
    // The trailer's number is the total line count. Removing or adding a record changes it, and it
    // then shows as a change to record 9.
    lines << lineOf(QStringLiteral("EMP"), '9', {}, int(lines.size()) + 1);
    return lines;
}

// Every line ends in CRLF, the last one too.
QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The name is what tells the comparison the kind (EMP) and the period.
const QString kFile = QStringLiteral("EMP0114.TXT");

// "Changed 1 [2014 / 000002] 3>3 valor_emp:00000000025000>00000000025050(+50)"; an
// empty line's record is "-".
QStringList described(const FileComparison& comparison)
{
    // lineBefore is 0 for an added record and lineAfter is 0 for a removed one. An empty key
    // prints as "[]".
    QStringList out;
    for (const RecordChange& c : comparison.changes) {
        const char* kind = c.kind == ChangeKind::Added     ? "Added"
                           : c.kind == ChangeKind::Removed ? "Removed"
                                                           : "Changed";
        QString text = QStringLiteral("%1 %2 [%3] %4>%5")
                           .arg(QLatin1String(kind), c.record.isNull() ? QStringLiteral("-") : QString(c.record), c.key)
                           .arg(c.lineBefore)
                           .arg(c.lineAfter);
        for (const FieldChange& f : c.fields) {
            text += QStringLiteral(" %1:%2>%3").arg(f.field, f.before, f.after);
            // Only money fields carry a difference in cents, after minus before. A plus sign is
            // added for positive values because arg() prints only the minus sign.
            if (f.money)
                text += QStringLiteral("(%1%2)")
                            .arg(f.difference > 0 ? QStringLiteral("+") : QString())
                            .arg(f.difference);
        }
        out << text;
    }
    return out;
}

TEST(FileComparison, PairsRecordsByTheirKeyAndNamesWhatChanged)
{
    struct Case {
        const char* name;
        QList<QByteArray> before;
        QList<QByteArray> after;
        QStringList expected;
    };
    const Case cases[] = {
        {"the same file", commitmentLines({A, B, C}), commitmentLines({A, B, C}), {}},
        {"one amount changed", commitmentLines({A, B, C}), commitmentLines({A, with(B, 25050), C}),
         {"Changed 1 [2014 / 000002] 3>3 valor_emp:00000000025000>00000000025050(+50)"}},
        {"an amount that turns negative", commitmentLines({A}), commitmentLines({with(A, -2345)}),
         {"Changed 1 [2014 / 000001] 2>2 valor_emp:00000000010000>-0000000002345(-12345)"}},
        {"a creditor renamed: its number keeps it the same commitment", commitmentLines({A, B, C}),
         commitmentLines({A, with(B, B.value, "MARIA DE SOUZA"), C}),
         {"Changed 1 [2014 / 000002] 3>3 nome_credor:MARIA SOUZA>MARIA DE SOUZA"}},
        {"one removed, one added: each where it stood", commitmentLines({A, B, C}), commitmentLines({A, C, D}),
         {"Removed 1 [2014 / 000002] 3>0", "Added 1 [2014 / 000004] 0>4"}},
        {"the first removed", commitmentLines({A, B}), commitmentLines({B}),
         {"Removed 1 [2014 / 000001] 2>0", "Changed 9 [] 4>3 total de linhas:0000000004>0000000003"}},
        {"one added at the end: the trailer counts one line more", commitmentLines({A, B}),
         commitmentLines({A, B, D}),
         {"Added 1 [2014 / 000004] 0>4", "Changed 9 [] 4>5 total de linhas:0000000004>0000000005"}},
        {"a number twice: paired in the order they come", commitmentLines({A, B, with(B, 30000)}),
         commitmentLines({A, B, with(B, 35000)}),
         {"Changed 1 [2014 / 000002] 4>4 valor_emp:00000000030000>00000000035000(+5000)"}},
        {"written at another time, the records in another order and renumbered", commitmentLines({A, B, C}),
         commitmentLines({C, A, B}, "17:30:00", "06/03/2014"), {}},
    };
    // SCOPED_TRACE names the case in any failure inside this iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileComparison comparison = compareFiles(kFile, joined(c.before), joined(c.after));
        EXPECT_EQ(comparison.error, QString());
        EXPECT_EQ(comparison.kind, QStringLiteral("EMP"));
        EXPECT_EQ(described(comparison), c.expected);
        // same() must agree with an empty change list, so a successful comparison with no changes
        // is the only way to be the same.
        EXPECT_EQ(comparison.same(), c.expected.isEmpty());
    }
}

// The function lines name no key: their codes and their kind tell them apart, their
// amounts do not.
TEST(FileComparison, ARecordWithoutAMarkedKeyIsToldByItsCodes)
{
    // The code is split as two characters of function and the rest as subfunction. The key is
    // function / subfunction / kind, so changing the kind gives a remove and an add, while
    // changing the amount gives a change.
    const auto function = [](const char* code, const char* kind, qint64 bim, int n) {
        return lineOf(QStringLiteral("DPF"), '1',
                      {{QStringLiteral("FUNCAO"), QString::fromLatin1(code).left(2)},
                       {QStringLiteral("SUBFUNCAO"), QString::fromLatin1(code).mid(2)},
                       {QStringLiteral("EMP_BIM"), cents(bim)},
                       {QStringLiteral("TIPO"), QString::fromLatin1(kind)}},
                      n);
    };
    // The header is numbered 1 and the trailer 4, matching the two function lines at 2 and 3.
    const QByteArray header = lineOf(QStringLiteral("DPF"), '0', {}, 1);
    const QByteArray trailer = lineOf(QStringLiteral("DPF"), '9', {}, 4);
    const QList<QByteArray> before{header, function("04122", "1", 500, 2), function("10301", "1", 700, 3), trailer};
    const QList<QByteArray> after{header, function("04122", "1", 450, 2), function("10301", "2", 700, 3), trailer};
    EXPECT_EQ(described(compareFiles(QStringLiteral("DPF0114S.TXT"), joined(before), joined(after))),
              QStringList({"Changed 1 [04 / 122 / 1] 2>2 EMP_BIM:00000000000500>00000000000450(-50)",
                           "Removed 1 [10 / 301 / 1] 3>0", "Added 1 [10 / 301 / 2] 0>3"}));
}

// A line the layout cannot cut is compared as it is, its sequence number aside: the
// comparison of a broken file still goes through.
TEST(FileComparison, ALineOutOfTheLayoutIsComparedWhole)
{
    QList<QByteArray> before = commitmentLines({A, B, C});
    QList<QByteArray> after = before;
    after[2].remove(100, 1);
    after.insert(3, "7 NOT A RECORD");
    after.insert(4, QByteArray());
    FileComparison comparison = compareFiles(kFile, joined(before), joined(after));
    EXPECT_EQ(comparison.error, QString());
    const QStringList changes = described(comparison);
    ASSERT_EQ(changes.size(), 4);
    EXPECT_EQ(changes.at(0), QStringLiteral("Removed 1 [2014 / 000002] 3>0"));
    // Only the start of the broken line's key is checked.
    EXPECT_TRUE(changes.at(1).startsWith(QStringLiteral("Added 1 [1012014000002"))) << changes.at(1).toStdString();
    EXPECT_EQ(changes.mid(2), QStringList({"Added 7 [7 NOT A RECORD] 0>4", "Added - [] 0>5"}));
    EXPECT_EQ(comparison.changes.at(1).recordName, QStringLiteral("empenho fora do leiaute"));
    EXPECT_EQ(comparison.changes.at(2).recordName, QStringLiteral("registro 7 desconhecido"));
    EXPECT_EQ(comparison.changes.at(3).recordName, QStringLiteral("linha vazia"));

    // The same broken line in both, renumbered: no difference.
    before = after;
    // The broken line is given different last ten bytes, and the unknown line is dropped from
    // before. The only difference left must be that line, so the comparison sets those bytes
    // aside.
    before[2].replace(before[2].size() - 10, 10, "0000000099");
    before.removeAt(3);
    comparison = compareFiles(kFile, joined(before), joined(after));
    EXPECT_EQ(described(comparison), QStringList({"Added 7 [7 NOT A RECORD] 0>4"}));
}

TEST(FileComparison, FailsOnAFileItCannotRead)
{
    struct Case {
        const char* name;
        QString fileName;
        std::function<void(QList<QByteArray>& before, QList<QByteArray>& after)> edit;
        QString expected;
    };
    // Each failure names the file. A field error also gives the 1-based line and which version it
    // came from.
    const Case cases[] = {
        {"a name that is no submission file's", QStringLiteral("EMP.TXT"), [](auto&, auto&) {},
         QStringLiteral("EMP.TXT não é um arquivo de envio.")},
        {"a letter in an amount of the newer version", kFile,
         [](auto&, auto& after) { after[2].replace(163, 1, "A"); },
         QStringLiteral("EMP0114.TXT:3 (versão nova): o campo valor_emp não é um valor: \"00000000A25000\"")},
        {"blanks in an amount of the older version", kFile,
         [](auto& before, auto&) { before[3].replace(155, 14, QByteArray(14, ' ')); },
         QStringLiteral("EMP0114.TXT:4 (versão anterior): o campo valor_emp não é um valor: \"              \"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> before = commitmentLines({A, B, C});
        QList<QByteArray> after = before;
        c.edit(before, after);
        const FileComparison comparison = compareFiles(c.fileName, joined(before), joined(after));
        EXPECT_EQ(comparison.error, c.expected);
        // On failure nothing partial is kept: same() is false, and there are no changes and no
        // summary.
        EXPECT_FALSE(comparison.same());
        EXPECT_TRUE(comparison.changes.isEmpty());
        EXPECT_TRUE(comparison.summary.isEmpty());
    }
}

TEST(FileComparison, SummarizesEachRecordTypeInTheLayoutOrder)
{
    // This pairs with before {A, B, C}: D is added, C removed and B changed. valor_emp totals
    // 10000+25000+99999 = 134999 before and 10000+25050+1250 = 36300 after.
    QList<QByteArray> after = commitmentLines({A, with(B, 25050), D});
    // The unknown line is inserted after numbering, so the trailer still counts 5 lines and shows
    // no change.
    after.insert(2, "5 UNKNOWN");
    // A lone LF ends a line as well.
    QByteArray afterBytes = joined(after);
    // Only the unknown line's own endings become bare LF, so the file mixes both line endings.
    afterBytes.replace("\r\n5 UNKNOWN\r\n", "\n5 UNKNOWN\n");
    const FileComparison comparison = compareFiles(kFile, joined(commitmentLines({A, B, C})), afterBytes);
    ASSERT_EQ(comparison.error, QString());

    QStringList rows;
    for (const RecordTypeSummary& s : comparison.summary) {
        QString row = QStringLiteral("%1 %2: %3>%4 +%5 -%6 ~%7")
                          .arg(QString(s.record), s.recordName)
                          .arg(s.before)
                          .arg(s.after)
                          .arg(s.added)
                          .arg(s.removed)
                          .arg(s.changed);
        for (const MoneyTotal& t : s.totals)
            row += QStringLiteral(" %1 %2>%3").arg(t.field).arg(t.before).arg(t.after);
        rows << row;
    }
    // The layout's types come first in layout order (0, 1, 9), then unknown types.
    EXPECT_EQ(rows, QStringList({"0 cabeçalho: 1>1 +0 -0 ~0", "1 empenho: 3>3 +1 -1 ~1 valor_emp 134999>36300",
                                 "9 rodapé: 1>1 +0 -0 ~0", "5 registro 5 desconhecido: 0>1 +1 -0 ~0"}));
}

TEST(ComparisonReport, ListsTheChangesThenTheSummary)
{
    // A is renamed and revalued to 12345, B is dropped, and C is added. valor_emp totals are 35000
    // before and 112344 after, a difference of +77344.
    const FileComparison comparison =
        compareFiles(kFile, joined(commitmentLines({A, B})),
                     joined(commitmentLines({with(A, 12345, "JOSÉ DA SILVA JR"), with(C, 99999)})));
    const QStringList lines =
        comparisonReport(comparison, QStringLiteral("envio de 05/03"), QStringLiteral("envio de 06/03")).split(
            QLatin1Char('\n'));
    const QStringList expected{
        "Comparação de EMP0114.TXT",
        "  antes:  envio de 05/03",
        "  depois: envio de 06/03",
        "Alterado  empenho 2014 / 000001 (linha 2 -> 2)",
        "    nome_credor: \"JOSÉ DA SILVA\" -> \"JOSÉ DA SILVA JR\"",
        "    valor_emp: 100,00 -> 123,45 (diferença +23,45)",
        "Excluído  empenho 2014 / 000002 (linha 3)",
        "Incluído  empenho 2014 / 000003 (linha 3)",
        "Resumo por tipo de registro",
        "  cabeçalho: antes 1, depois 1; sem diferenças",
        "  empenho: antes 2, depois 2; 1 incluído, 1 excluído, 1 alterado",
        "    valor_emp: 350,00 -> 1.123,44 (diferença +773,44)",
    };
    // Lines are checked by presence; only the removed-before-added order is checked below.
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    EXPECT_LT(lines.indexOf(QStringLiteral("Excluído  empenho 2014 / 000002 (linha 3)")),
              lines.indexOf(QStringLiteral("Incluído  empenho 2014 / 000003 (linha 3)")));
}

TEST(ComparisonReport, SaysWhenNothingDiffersOrTheFileCannotBeRead)
{
    const QByteArray file = joined(commitmentLines({A, B}));
    // With identical files, the report still gives the full summary, with each total marked as
    // unchanged.
    EXPECT_EQ(comparisonReport(compareFiles(kFile, file, file), QStringLiteral("a"), QStringLiteral("b")),
              QStringLiteral("Comparação de EMP0114.TXT\n  antes:  a\n  depois: b\n\n"
                             "Nenhuma diferença entre as duas versões.\n\n"
                             "Resumo por tipo de registro\n"
                             "  cabeçalho: antes 1, depois 1; sem diferenças\n"
                             "  empenho: antes 2, depois 2; sem diferenças\n"
                             "    valor_emp: 350,00 (sem diferença)\n"
                             "  rodapé: antes 1, depois 1; sem diferenças\n"));
    // For an unreadable file, the report has the heading and the error but no summary.
    EXPECT_EQ(comparisonReport(compareFiles(QStringLiteral("EMP.TXT"), file, file), QStringLiteral("a"),
                               QStringLiteral("b")),
              QStringLiteral("Comparação de EMP.TXT\n  antes:  a\n  depois: b\n\n"
                             "EMP.TXT não é um arquivo de envio.\n"));
}

} // namespace
