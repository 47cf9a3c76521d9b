// The layout check on small hand-made files: each fault a writer could make is found
// and named by file, line, record, field and columns; lines the error log names are
// set apart; the tables themselves hold together.
#include "layout/FileLayout.h"
#include "layout/LayoutCheck.h"
#include "layout/RecordOrder.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tcezq::layout;

namespace {

// Callers pass text no longer than width; the result is exactly width bytes.
QByteArray pad(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

// Ten digits, zero-filled: 3 gives "0000000003".
QByteArray seq(int n)
{
    return QByteArray::number(n).rightJustified(10, '0');
}

// Fourteen digits, zero-filled: 100000 gives "00000000100000".
QByteArray money(qint64 cents)
{
    return QByteArray::number(cents).rightJustified(14, '0');
}

// The type name takes 11 columns, followed by year 4, bimester 2, kind 1, time 8, date 10, 4
// digits and a name of 100, for 140 columns. Blanks fill up to length-10 and the sequence ends the
// line. The date therefore starts at index 26 (column 27) and the bimester at index 15.
QByteArray header(const QByteArray& typeName, int length)
{
    return typeName + "2014" + "01" + "O" + "09:07:45" + "05/03/2014" + "0001" + pad("PREFEITURA DE SAO JOAO", 100)
        + QByteArray(length - 150, ' ') + seq(1);
}

// "1 ", a 5-character code and a space take 8 columns, and seven amounts take 98 more, reaching
// 106. Then come "1", 43 blanks ending at column 150, and the sequence, for 160 in all. The third
// amount, EMP_BIM, sits at indices 36 to 49.
QByteArray functionLine(const QByteArray& code, int n)
{
    QByteArray line = "1 " + code + " ";
    for (int i = 0; i < 7; ++i)
        line += money(100000 + i);
    return line + "1" + QByteArray(43, ' ') + seq(n);
}

// A correct expense-by-function file: header, two function lines, trailer.
QList<QByteArray> functionFile()
{
    // The trailer's number is the file's line count, 4, not a further sequence value.
    return {header("0DESPFUNC  ", 160), functionLine("04122", 2), functionLine("10301", 3),
            "9" + QByteArray(149, ' ') + seq(4)};
}

// CR LF follows every line, the last one included.
QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Splits the problems by whether the error log explains them, formatting each one as a report
// line.
QStringList reportLines(const LayoutCheck& check, bool explained)
{
    QStringList lines;
    for (const LayoutProblem& p : check.problems)
        if (p.explained == explained)
            lines << problemLine(check.file, p);
    return lines;
}

// Each case edits a fresh correct file and expects exactly the listed unexplained lines; ok() must
// hold only when none is expected.
TEST(LayoutCheck, FindsEachFaultAndNamesWhereItIs)
{
    using Edit = std::function<void(QList<QByteArray>&)>;
    struct Case {
        const char* name;
        Edit edit;
        QStringList expected;
    };
    // Worked edits: removing index 120 leaves 159 characters inside the blanks field. Inserting
    // 3934 spaces gives 4094. Index 47 is the twelfth digit of "00000000100002", giving
    // "00000000100A02". The gap case keeps four lines, so only the sequence, not the trailer, is
    // reported.
    const Case cases[] = {
        {"a correct file", [](QList<QByteArray>&) {}, {}},
        {"a line one character short",
         [](QList<QByteArray>& l) { l[1].remove(120, 1); },
         {"DPF0114S.TXT:2: registro 1, campo brancos (colunas 108-150): a linha tem 159 caracteres, o leiaute do "
          "registro 1 pede 160"}},
        {"a line longer than the reader's buffer, its CR and LF read apart",
         [](QList<QByteArray>& l) { l[1].insert(120, QByteArray(4094 - 160, ' ')); },
         {"DPF0114S.TXT:2: registro 1, campo brancos (colunas 108-150): a linha tem 4094 caracteres, o leiaute do "
          "registro 1 pede 160"}},
        {"a letter in a money field",
         [](QList<QByteArray>& l) { l[1].replace(47, 1, "A"); },
         {"DPF0114S.TXT:2: registro 1, campo EMP_BIM (colunas 37-50): \"00000000100A02\" não é um valor em centavos "
          "(dígitos, com \"-\" opcional no início)"}},
        {"a sequence gap",
         [](QList<QByteArray>& l) { l[2] = functionLine("10301", 4); },
         {"DPF0114S.TXT:3: registro 1, campo sequência (colunas 151-160): a sequência salta de 2 para 4"}},
        {"a trailer count that disagrees",
         [](QList<QByteArray>& l) { l[3] = "9" + QByteArray(149, ' ') + seq(5); },
         {"DPF0114S.TXT:4: registro 9, campo total de linhas (colunas 151-160): o rodapé conta 5 linhas, o arquivo "
          "tem 4"}},
        {"a date 31/02",
         [](QList<QByteArray>& l) { l[0].replace(26, 10, "31/02/2014"); },
         {"DPF0114S.TXT:1: registro 0, campo data (colunas 27-36): \"31/02/2014\" não é uma data dd/mm/aaaa "
          "válida"}},
        {"a LF without CR",
         [](QList<QByteArray>& l) { l[1] += "\n" + l[2]; l.removeAt(2); },
         {"DPF0114S.TXT:2: a linha termina com LF sem CR"}},
        {"a line lost in the middle: the numbers skip and the trailer disagrees",
         [](QList<QByteArray>& l) { l.removeAt(1); },
         {"DPF0114S.TXT:2: registro 1, campo sequência (colunas 151-160): a sequência salta de 1 para 3",
          "DPF0114S.TXT:3: registro 9, campo total de linhas (colunas 151-160): o rodapé conta 4 linhas, o arquivo "
          "tem 3"}},
        {"an unknown record type",
         [](QList<QByteArray>& l) { l[2][0] = '5'; },
         {"DPF0114S.TXT:3: registro \"5\" desconhecido neste arquivo (os registros são 0, 1 ou 9)"}},
        {"a record after the trailer and no trailer at the end",
         [](QList<QByteArray>& l) { l.swapItemsAt(2, 3); l[2] = "9" + QByteArray(149, ' ') + seq(3); l[3] = functionLine("10301", 4); },
         {"DPF0114S.TXT:3: registro 9, campo total de linhas (colunas 151-160): o rodapé conta 3 linhas, o arquivo "
          "tem 4",
          "DPF0114S.TXT:4: registro 1: vem depois do rodapé"}},
        {"a file without trailer",
         [](QList<QByteArray>& l) { l.removeLast(); },
         {"DPF0114S.TXT:3: o arquivo termina sem o rodapé (registro 9)"}},
        {"a header whose bimester is not the file name's, a file kind outside O and R",
         [](QList<QByteArray>& l) { l[0].replace(15, 3, "02X"); },
         {"DPF0114S.TXT:1: registro 0, campo bim (colunas 16-17): o bimestre \"02\" não é o do nome do arquivo (01)",
          "DPF0114S.TXT:1: registro 0, campo tipo (colunas 18-18): \"X\" não é um dos valores do campo (\"O\", \"R\")"}},
    };
    // SCOPED_TRACE names the case in any failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = functionFile();
        c.edit(lines);
        const LayoutCheck check = checkLayout(QStringLiteral("DPF0114S.TXT"), QStringLiteral("DPF0114S.TXT"),
                                              joined(lines));
        EXPECT_EQ(reportLines(check, false), c.expected);
        EXPECT_EQ(check.ok(), c.expected.isEmpty());
    }
}

TEST(LayoutCheck, ALineWithoutLineEndAtTheEndOfTheFile)
{
    QByteArray bytes = joined(functionFile());
    // Drops only the final CR LF; the earlier lines still end correctly.
    bytes.chop(2);
    const LayoutCheck check = checkLayout(QStringLiteral("DPF0114S.TXT"), QStringLiteral("DPF0114S.TXT"), bytes);
    EXPECT_EQ(reportLines(check, false), QStringList{"DPF0114S.TXT:4: a última linha não termina com CR LF"});
}

// Files whose details carry no number: only the header and the trailer are counted.
TEST(LayoutCheck, TheWorksFileNumbersOnlyItsHeaderAndTrailer)
{
    // Record 3 is 1+4+4+10+255+1+255 = 530 characters with no sequence field, so two identical
    // lines pass. The date sits at index 9, columns 10 to 19.
    const QByteArray service = "3" + QByteArray("0001") + "0002" + "15/02/2014" + pad("FISCAL", 255) + "1"
        + pad("EM DIA", 255);
    QList<QByteArray> lines{header("0OBRAS     ", 160), service, service, "9" + QByteArray(149, ' ') + seq(4)};
    LayoutCheck check = checkLayout(QStringLiteral("OBRAS.TXT"), QStringLiteral("OBRAS.TXT"), joined(lines));
    EXPECT_EQ(reportLines(check, false), QStringList());

    // April has 30 days, so "31/04/2014" fails. A trailer of 3 against four lines shows the header
    // and trailer are still counted.
    lines[2].replace(9, 10, "31/04/2014");
    lines[3] = "9" + QByteArray(149, ' ') + seq(3);
    check = checkLayout(QStringLiteral("OBRAS.TXT"), QStringLiteral("OBRAS.TXT"), joined(lines));
    EXPECT_EQ(reportLines(check, false),
              QStringList({"OBRAS.TXT:3: registro 3, campo DATAEVENTO (colunas 10-19): \"31/04/2014\" não é uma data "
                           "dd/mm/aaaa válida nem brancos",
                           "OBRAS.TXT:4: registro 9, campo total de linhas (colunas 151-160): o rodapé conta 3 "
                           "linhas, o arquivo tem 4"}));
}

// Commitments with their payments and annulments, then those of earlier
// commitments: a payment after a payment annulment starts the earlier ones, so a
// commitment cannot follow it.
TEST(RecordOrder, FollowsTheOrderOfTheRecords)
{
    // Patterns are read over record type characters. A refused record leaves the state unchanged,
    // and expected() gives the characters that may come next.
    struct Case {
        const char* pattern;
        const char* records;
        int refused;           // index of the first record refused, -1 none
        bool complete;         // after the records (the refused one skipped)
        const char* expected;  // what may come after them
    };
    // In "01242" the second 2 has no 1 before it, so it leaves the commitment groups for the
    // closing 2*3*4*. A later 1, as in "012421", is then refused.
    const Case cases[] = {
        {"0(12*3*4*)*2*3*4*9", "0123429", -1, true, ""},
        {"0(12*3*4*)*2*3*4*9", "0122344234", -1, false, "49"},
        {"0(12*3*4*)*2*3*4*9", "01242", -1, false, "2349"},
        {"0(12*3*4*)*2*3*4*9", "012421", 5, false, "2349"},
        {"0(12*3*4*)*2*3*4*9", "09", -1, true, ""},
        {"0(12*3*4*)*2*3*4*9", "1", 0, false, "0"},
        {"0(12*(34*)*)*(34*)*9", "0123434349", -1, true, ""},
        {"0(12*(34*)*)*(34*)*9", "01341", -1, false, "1239"},
        {"0(12*(34*)*)*(34*)*9", "0342", 3, false, "349"},
        {"01*2*3*4*9", "0312", 2, false, "349"},
        {"a|b+c?", "bbb", -1, true, "bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.records);
        RecordOrder order{QString::fromLatin1(c.pattern)};
        ASSERT_TRUE(order.valid());
        int refused = -1;
        for (int i = 0; c.records[i]; ++i)
            if (!order.take(c.records[i]) && refused < 0)
                refused = i;
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(order.complete(), c.complete);
        EXPECT_EQ(order.expected(), QString::fromLatin1(c.expected));
    }
    // Each malformed pattern must make valid() false.
    for (const char* bad : {"0(1", "0)", "*1", "0(|)x)"})
        EXPECT_FALSE(RecordOrder(QString::fromLatin1(bad)).valid()) << bad;
}

// The error log names lines by their sequence number; those lines are set apart and
// do not make the file fail.
TEST(LayoutCheck, LinesTheErrorLogNamesAreExplained)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<QByteArray> lines = functionFile();
    // mid(4) drops "1 10", keeping "301…", so the line has 158 characters.
    lines[2] = "1 " + lines[2].mid(4); // an empty function code: the line is two characters short
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("DPF0114S.TXT"), joined(lines));
    // A partial file and a file of another name, so submissionFilesIn can be seen to list only the
    // submission file.
    write(QStringLiteral("REC0114S.TXT.part"), "partial");
    write(QStringLiteral("notas.txt"), "x");

    // With no log beside the file, logFound is false and the short line fails the check.
    LayoutCheck check = checkLayoutFile(dir.filePath(QStringLiteral("DPF0114S.TXT")), QStringLiteral("DPF0114S.TXT"));
    EXPECT_FALSE(check.logFound);
    EXPECT_FALSE(check.ok());

    // "Sequência" in Windows-1252, as the writers keep their logs.
    write(QStringLiteral("log_erro_DPF0114S.dat"),
          "Registro:1 Sequ\xeancia:3 Erro:1 Descri\xe7\xe3o do Erro: Campo Vazio(Campo:FUNCAO)\r\n");
    check = checkLayoutFile(dir.filePath(QStringLiteral("DPF0114S.TXT")), QStringLiteral("DPF0114S.TXT"));
    EXPECT_TRUE(check.logFound);
    EXPECT_TRUE(check.ok());
    EXPECT_EQ(reportLines(check, true),
              QStringList{"DPF0114S.TXT:3: registro 1, campos FUNCAO a SUBFUNCAO (colunas 3-7): a linha tem 158 "
                          "caracteres, o leiaute do registro 1 pede 160"});
    // Explained problems are listed under the log's name with their log line, followed by a
    // summary counting the lines and the explained problems.
    EXPECT_EQ(layoutReport(check),
              QStringLiteral("Explicados pelo log de erros log_erro_DPF0114S.dat:\n"
                             "  DPF0114S.TXT:3: registro 1, campos FUNCAO a SUBFUNCAO (colunas 3-7): a linha tem 158 "
                             "caracteres, o leiaute do registro 1 pede 160\n"
                             "    log: Registro:1 Sequência:3 Erro:1 Descrição do Erro: Campo Vazio(Campo:FUNCAO)\n"
                             "DPF0114S.TXT: 4 linhas, leiaute em ordem; 1 explicado pelo log de erros.\n"));

    EXPECT_EQ(submissionFilesIn(dir.path()), QStringList{dir.filePath(QStringLiteral("DPF0114S.TXT"))});
}

// A log line explains a problem of its line only when it names the problem's field, or
// names no field at all; the explaining log line is kept beside the problem.
TEST(LayoutCheck, ALogLineExplainsOnlyItsOwnField)
{
    QList<QByteArray> lines = functionFile();
    // The line keeps 160 characters, so the blank FUNCAO field is its one problem.
    lines[2] = functionLine("  301", 3);   // a blank function code on line 3
    struct Case {
        const char* name;
        QByteArray log;           // Windows-1252
        const char* explainedBy;  // nullptr: not explained
    };
    // The Windows-1252 bytes shared by every log line; each case appends the sequence and the
    // field.
    const QByteArray start = "Registro:1 Sequ\xeancia:";
    const QByteArray empty = " Erro:1 Descri\xe7\xe3o do Erro: Campo Vazio(Campo:";
    // Case and accents are ignored, so "função" matches FUNCAO. "SUBFUNCAO" does not match, a
    // field text beginning "FUNCAO COM" does, and a log line naming no field explains any problem
    // of its sequence.
    const Case cases[] = {
        {"its field", start + "3" + empty + "FUNCAO)\r\n",
         "Registro:1 Sequência:3 Erro:1 Descrição do Erro: Campo Vazio(Campo:FUNCAO)"},
        {"its field in other letters", start + "3" + empty + "fun\xe7\xe3o)\r\n",
         "Registro:1 Sequência:3 Erro:1 Descrição do Erro: Campo Vazio(Campo:função)"},
        {"another field of the line", start + "3" + empty + "SUBFUNCAO)\r\n", nullptr},
        {"its field on another line", start + "2" + empty + "FUNCAO)\r\n", nullptr},
        {"the second log line of the line",
         start + "3" + empty + "SUBFUNCAO)\r\n" + start + "3 Erro:4 Descri\xe7\xe3o do Erro: Informa\xe7\xe3o do "
             "Registro Inv\xe1lida(Campo:FUNCAO COM CARACTERE DE CONTROLE)\r\n",
         "Registro:1 Sequência:3 Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:FUNCAO COM "
         "CARACTERE DE CONTROLE)"},
        {"a log line without a field", start + "3 Erro: 123 N\xba  CNPJ Inv\xe1lido\r\n",
         "Registro:1 Sequência:3 Erro: 123 Nº  CNPJ Inválido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // logEntries parses the raw bytes; the entries are passed straight to the check instead of
        // being read from a file.
        const LayoutCheck check = checkLayout(QStringLiteral("DPF0114S.TXT"), QStringLiteral("DPF0114S.TXT"),
                                              joined(lines), logEntries(c.log));
        ASSERT_EQ(check.problems.size(), 1);
        const LayoutProblem& p = check.problems.first();
        EXPECT_EQ(p.field, QStringLiteral("FUNCAO"));
        EXPECT_EQ(p.explained, c.explainedBy != nullptr);
        EXPECT_EQ(p.explainedBy, c.explainedBy ? QString::fromUtf8(c.explainedBy) : QString());
        EXPECT_EQ(check.ok(), c.explainedBy != nullptr);
    }
}

// How the writers' names for a field meet the layout's: by the start of the name, in
// capitals without accents and short words, or by the file kind's table.
TEST(ErrorLogEntries, AWritersFieldNameConcernsItsLayoutField)
{
    struct Case {
        const char* kind;
        const char* logField;
        const char* layoutField;
        bool concerns;
    };
    // The same log text can concern different fields by kind: "FINAL DA VIGENCIA" reaches data_fim
    // for LIC but not for REC.
    const Case cases[] = {
        {"EMP", "NOME DO CREDOR COM MAIS DE 50 CARACTERES", "nome_credor", true},
        {"EMP", "VALOR DO EMPENHO FORA DO TAMANHO DO CAMPO", "valor_emp", true},
        {"EMP", "DOCUMENTO DO FORNECEDOR DO EMPENHO: 12", "n_documento", true},
        {"EMP", "PROCESSO DO EMPENHO: 12", "empenho", false},
        {"EMP", "PROCESSO DO EMPENHO: 12", "processo", true},
        {"EMP", "DATA DE PAGAMENTO", "datapagamento", true},
        {"EMP", "TIPO DO FORNECEDOR", "tipofor", true},
        {"EMP", "TIPO DO FORNECEDOR", "tipoempenho", false},
        {"LIC", "FINAL DA VIGENCIA", "data_fim", true},
        {"LIC", "FINAL DA VIGENCIA", "data_inicio", false},
        {"LIC", "DATA INICIAL", "publ", true},
        {"REC", "FINAL DA VIGENCIA", "data_fim", false},
        {"A42", "DATA DA LEI ORÇAMENTÁRIA", "DTNORMA", true},
        {"DES", "CODIGO DA DESPESA", "CATEC", true},
        {"DES", "CODIGO DA DESPESA", "FONTERECURSO", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logFieldConcerns(QString::fromLatin1(c.kind), QString::fromUtf8(c.logField),
                                   QString::fromLatin1(c.layoutField)),
                  c.concerns)
            << c.kind << " " << c.logField << " / " << c.layoutField;
}

// Every record of every table adds up to its line length, and the order names
// exactly the records the table has.
TEST(FileLayouts, TablesHoldTogether)
{
    // For every table: the order pattern parses, every field width is positive and adds up to the
    // record's length, and each record type and each digit in the order match both ways. Operators
    // in the order are skipped.
    for (const FileLayout& layout : fileLayouts()) {
        SCOPED_TRACE(layout.kind.toStdString());
        EXPECT_TRUE(RecordOrder(layout.order).valid());
        QString types;
        for (const LayoutRecord& r : layout.records) {
            int sum = 0;
            for (const LayoutField& f : r.fields) {
                EXPECT_GT(f.width, 0) << r.type << " " << f.name.toStdString();
                sum += f.width;
            }
            EXPECT_EQ(sum, r.length) << "record " << r.type;
            types += QLatin1Char(r.type);
            EXPECT_TRUE(layout.order.contains(QLatin1Char(r.type))) << r.type;
        }
        for (QChar c : layout.order) {
            if (c.isDigit()) {
                EXPECT_TRUE(types.contains(c)) << c.toLatin1();
            }
        }
    }
    // Lower-case names match as well. An S after a four-digit EMP name, an unlisted annex number
    // and an error log name map to no layout.
    const struct {
        const char* name;
        const char* kind;
    } names[] = {{"REC0114S.TXT", "REC"}, {"des0614s.txt", "DES"}, {"EMP0314.TXT", "EMP"},
                 {"A420114.TXT", "A42"}, {"ANEXO35.TXT", "ANEXO35"}, {"OBRAS.TXT", "OBRAS"},
                 {"EMP0314S.TXT", ""},   {"ANEXO34.TXT", ""},       {"log_erro_REC0114S.dat", ""}};
    for (const auto& n : names) {
        const FileLayout* layout = layoutForFileName(QString::fromLatin1(n.name));
        EXPECT_EQ(layout ? layout->kind : QString(), QString::fromLatin1(n.kind)) << n.name;
    }
}

// A record's key names fields of that record, each a field that occurs once in it and
// that can tell records apart: not an amount, blanks, a time or the numbering.
TEST(FileLayouts, KeysNameFieldsOfTheirRecord)
{
    // Every key name must match exactly one field of its record, must not be an amount, blanks,
    // time, sequence or count, and must appear only once in the key.
    for (const FileLayout& layout : fileLayouts()) {
        for (const LayoutRecord& r : layout.records) {
            SCOPED_TRACE(layout.kind.toStdString() + " record " + r.type);
            for (const QString& name : r.key) {
                QList<FieldKind> kinds;
                for (const LayoutField& f : r.fields)
                    if (f.name == name)
                        kinds << f.kind;
                ASSERT_EQ(kinds.size(), 1) << name.toStdString();
                EXPECT_FALSE(QList<FieldKind>({FieldKind::Money, FieldKind::Blanks, FieldKind::Time,
                                               FieldKind::Sequence, FieldKind::Count})
                                 .contains(kinds.first()))
                    << name.toStdString();
                EXPECT_EQ(r.key.count(name), 1) << name.toStdString();
            }
        }
    }
}

} // namespace
