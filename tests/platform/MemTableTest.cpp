/*
 * Exercises MemTable, an in-memory table of typed fields: field lookup by name without regard to
 * case, conversion of each value to its field's type with AppError for what does not fit, row and
 * field editing, stable sorting on one or several fields, and locating and filtering rows. Most
 * tests start from revenues() and read results back through column(), so whole orders are compared
 * at once. errorOf() turns a refusal into its message so it can be compared as text.
 */
#include "platform/AppError.h"
#include "platform/MemTable.h"

#include <QDate>
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// Runs the action and returns the message of the AppError it throws, or "<no error>" when it
// returns normally; any other exception passes through to the test.
QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// Values of one column, as text, in row order.
QStringList column(const MemTable& t, const QString& field)
{
    // NULL values show as the word NULL so that their place in a sorted order can be checked.
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << (t.value(r, field).isValid() ? t.value(r, field).toString() : QStringLiteral("NULL"));
    return out;
}

// Five rows with something for sorting and locating to tell apart: ORDEM 9 appears twice (rows 1
// and 3), row 2 has a NULL DATA, ORDEM and VALOR each hold a negative, and VALOR holds one amount
// written as "20.50" and as "20.5".
MemTable revenues()
{
    MemTable t({FieldDef::string("CODRE", 8), FieldDef::string("NOMRE", 100), FieldDef::string("MOV", 1),
                FieldDef::integer("ORDEM"), FieldDef::bcd("VALOR", 18, 2), FieldDef::date("DATA")});
    t.appendRow({"41000000", "Receitas Correntes", "0", 10, "100.00", QDate(2014, 3, 1)});
    t.appendRow({"41100000", "Receita Tributária", "0", 9, "-5", QDate(2013, 12, 31)});
    t.appendRow({"41120000", "Impostos", "1", 100, "20.50", QVariant()});
    t.appendRow({"41121000", "IPTU", "1", 9, "20.5", QDate(2014, 1, 15)});
    t.appendRow({"17210000", "Cota-parte FPM", "1", -1, "0.01", QDate(2014, 1, 2)});
    return t;
}

TEST(MemTable, FieldNamesMatchWithoutRegardToCase)
{
    const MemTable t = revenues();
    EXPECT_EQ(t.fieldIndex("codre"), 0);
    EXPECT_EQ(t.fieldIndex("NoMrE"), 1);
    EXPECT_EQ(t.fieldIndex("valor"), 4);
    // fieldIndex answers -1 for an unknown name, while column() and value() by name refuse it with
    // AppError.
    EXPECT_EQ(t.fieldIndex("MISSING"), -1);
    EXPECT_EQ(t.value(3, "nomre").toString(), "IPTU");
    EXPECT_EQ(errorOf([&] { t.column("bimestre"); }), "Campo \"bimestre\" não encontrado.");
}

TEST(MemTable, MissingFieldMessageNamesTheDocument)
{
    // Once the table has a name, the missing-field message adds it as the document; compare the
    // message above, from a table without a name.
    MemTable t({FieldDef::integer("BIM")});
    t.setName("RREO_ANEXO06.XML");
    t.appendRow({1});
    EXPECT_EQ(errorOf([&] { t.value(0, "bimestre"); }),
              "Campo \"bimestre\" não encontrado no documento \"RREO_ANEXO06.XML\".");
}

TEST(MemTable, DuplicateFieldNamesAreRefused)
{
    // Names that differ only in case are duplicates; the message quotes the later spelling.
    EXPECT_EQ(errorOf([] { MemTable({FieldDef::string("Codre", 8), FieldDef::string("CODRE", 8)}); }),
              "Campo \"CODRE\" repetido.");
}

TEST(MemTable, ValuesAreHeldInTheFieldsType)
{
    MemTable t({FieldDef::integer("I"), FieldDef::largeInt("L"), FieldDef::bcd("V", 18, 2),
                FieldDef::string("S", 10), FieldDef::boolean("B"), FieldDef::dateTime("DT"), FieldDef::date("D")});
    // Each value is given in a type other than its field's: text for the integer, an int for the
    // decimal and for the string, "TRUE" for the boolean, a QDate for the date-time and text for
    // the date. Each is stored converted, and a decimal is kept as text.
    t.appendRow({"42", 5000000000LL, 1234, 7, "TRUE", QDate(2014, 2, 28), "2014-02-28"});
    EXPECT_EQ(t.value(0, 0).typeId(), QMetaType::Int);
    EXPECT_EQ(t.value(0, 0).toInt(), 42);
    EXPECT_EQ(t.value(0, 1).typeId(), QMetaType::LongLong);
    EXPECT_EQ(t.value(0, 2), QVariant(QString("1234")));
    EXPECT_EQ(t.value(0, 3), QVariant(QString("7")));
    EXPECT_EQ(t.value(0, 4), QVariant(true));
    EXPECT_EQ(t.value(0, 5).toDateTime(), QDateTime(QDate(2014, 2, 28), QTime(0, 0)));
    EXPECT_EQ(t.value(0, 6), QVariant(QDate(2014, 2, 28)));

    // Decimal text loses its plus sign and leading zeros: "+0012345678901.23" is held as
    // "12345678901.23".
    t.setValue(0, "V", "+0012345678901.23");
    EXPECT_EQ(t.value(0, "V"), QVariant(QString("12345678901.23")));
    t.setValue(0, "V", 12.5);   // a double takes the field's decimals
    EXPECT_EQ(t.value(0, "V"), QVariant(QString("12.50")));
    t.setValue(0, "I", QVariant());
    EXPECT_TRUE(t.isNull(0, 0));
}

TEST(MemTable, ValuesThatDoNotFitTheFieldAreRefused)
{
    // PEQ is built from FieldDef directly with the Int8 type, whose range ends at 127, so 128 is
    // refused.
    MemTable t({FieldDef::integer("QTD"), FieldDef{"PEQ", FieldType::Int8}, FieldDef::bcd("VALOR", 18, 2),
                FieldDef::date("DATA")});
    t.appendRow();
    // Each refusal quotes the field and the value; a comma decimal and an impossible date are
    // refused just like text in an integer.
    EXPECT_EQ(errorOf([&] { t.setValue(0, "QTD", "abc"); }), "Valor inválido para o campo \"QTD\": \"abc\".");
    EXPECT_EQ(errorOf([&] { t.setValue(0, "PEQ", 128); }), "Valor inválido para o campo \"PEQ\": \"128\".");
    EXPECT_EQ(errorOf([&] { t.setValue(0, "VALOR", "12,50"); }), "Valor inválido para o campo \"VALOR\": \"12,50\".");
    EXPECT_EQ(errorOf([&] { t.setValue(0, "DATA", "31/02/2014"); }),
              "Valor inválido para o campo \"DATA\": \"31/02/2014\".");
    // A row with more values than fields is refused whole, so the table keeps its one row, and the
    // refused setValue calls before it left QTD NULL.
    EXPECT_EQ(errorOf([&] { t.appendRow({1, 2, "3", QDate(), 5}); }), "Registro com 5 valores para 4 campos.");
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_TRUE(t.isNull(0, 0));
}

TEST(MemTable, AppendEditDeleteRows)
{
    MemTable t = revenues();
    // With no values, appendRow returns the new row's index, 5 after revenues()'s rows, and leaves
    // every field NULL.
    const int r = t.appendRow();
    EXPECT_EQ(r, 5);
    for (int c = 0; c < t.fieldCount(); ++c)
        EXPECT_TRUE(t.isNull(r, c));
    t.setValue(r, "CODRE", "19000000");
    // Removing row 1 (41100000) shifts the later rows up, so the new row is now last.
    t.removeRow(1);
    EXPECT_EQ(column(t, "CODRE"), QStringList({"41000000", "41120000", "41121000", "17210000", "19000000"}));
    // A field added to a table that already has rows is NULL in every one of them.
    t.addField(FieldDef::string("EXTRA", 2));
    EXPECT_EQ(t.fieldCount(), 7);
    EXPECT_TRUE(t.isNull(0, t.column("EXTRA")));
    t.clearRows();
    EXPECT_TRUE(t.isEmpty());
}

TEST(MemTable, SortsNumbersByValueAndTextByCharacters)
{
    MemTable t = revenues();
    // Integers sort by value, so -1 comes before 9 and 10 before 100; the two rows with 9 keep
    // their order.
    t.sortBy("ORDEM");
    EXPECT_EQ(column(t, "ORDEM"), QStringList({"-1", "9", "9", "10", "100"}));
    // Equal keys keep their order: IPTU came after Receita Tributária.
    EXPECT_EQ(column(t, "NOMRE")[1], "Receita Tributária");
    EXPECT_EQ(column(t, "NOMRE")[2], "IPTU");

    MemTable text({FieldDef::string("K", 5)});
    // A string field sorts by character code: "10" before "100" before "9", and every capital
    // before any small letter, giving "A", "B", "a".
    for (const char* k : {"10", "9", "100", "B", "a", "A"})
        text.appendRow({k});
    text.sortBy("k");
    EXPECT_EQ(column(text, "K"), QStringList({"10", "100", "9", "A", "B", "a"}));
}

TEST(MemTable, SortsExactDecimalsAndDatesWithNullFirst)
{
    MemTable t = revenues();
    // Decimals compare by value but keep their text: "20.50" (row 2) and "20.5" (row 3) are equal
    // and stay in that order.
    t.sortBy("VALOR");
    EXPECT_EQ(column(t, "VALOR"), QStringList({"-5", "0.01", "20.50", "20.5", "100.00"}));
    // The NULL date comes first, then 2013-12-31, 2014-01-02, 2014-01-15 and 2014-03-01.
    t.sortBy("DATA");
    EXPECT_EQ(column(t, "CODRE"), QStringList({"41120000", "41100000", "17210000", "41121000", "41000000"}));
}

TEST(MemTable, SortsDescendingStablyAndBySeveralFields)
{
    MemTable t = revenues();
    // Fields separated by ';' sort by MOV, then by ORDEM. MOV 0 gives 41100000 (9), then 41000000
    // (10). MOV 1 gives 17210000 (-1), 41121000 (9), then 41120000 (100).
    t.sortBy("MOV;ORDEM", Qt::AscendingOrder);
    EXPECT_EQ(column(t, "CODRE"), QStringList({"41100000", "41000000", "17210000", "41121000", "41120000"}));
    // Descending MOV puts the MOV 1 rows first and keeps each group in the order the previous sort
    // left it.
    t.sortBy("MOV", Qt::DescendingOrder);
    EXPECT_EQ(column(t, "CODRE"), QStringList({"17210000", "41121000", "41120000", "41100000", "41000000"}));
    // An unknown field anywhere in the list refuses the sort, naming that field.
    EXPECT_EQ(errorOf([&] { t.sortBy("MOV;NADA"); }), "Campo \"NADA\" não encontrado.");
}

TEST(MemTable, LocatesTheFirstMatchingRow)
{
    const MemTable t = revenues();
    // By default the whole value must match, with case. PartialKey matches a prefix, and the
    // fourth argument is the row the search starts from, so 4112, found at row 2, is found at row
    // 3 when the search starts there.
    EXPECT_EQ(t.locate("CODRE", "41121000"), 3);
    EXPECT_EQ(t.locate("codre", "4112"), -1);
    EXPECT_EQ(t.locate("CODRE", "4112", MemTable::PartialKey), 2);
    EXPECT_EQ(t.locate("CODRE", "4112", MemTable::PartialKey, 3), 3);
    EXPECT_EQ(t.locate("NOMRE", "receita", MemTable::PartialKey), -1);
    EXPECT_EQ(t.locate("NOMRE", "receita t", MemTable::PartialKey | MemTable::CaseInsensitive), 1);
    EXPECT_EQ(t.locate("NOMRE", "iptu", MemTable::CaseInsensitive), 3);
    // The key is compared in the field's type. 9 and "9" both find ORDEM 9, text that is not an
    // integer finds nothing, "20.500" finds the decimal 20.50, and an invalid QVariant finds the
    // NULL date.
    EXPECT_EQ(t.locate("ORDEM", 9), 1);
    EXPECT_EQ(t.locate("ORDEM", "9", MemTable::NoLocateOptions, 2), 3);
    EXPECT_EQ(t.locate("ORDEM", "nove"), -1);       // can't be an integer: no row
    EXPECT_EQ(t.locate("VALOR", "20.500"), 2);      // decimals by value
    EXPECT_EQ(t.locate("DATA", QVariant()), 2);     // NULL finds NULL
    // Several fields take a list with one value each, and every value must match; a list of the
    // wrong length is refused.
    EXPECT_EQ(t.locate("MOV;ORDEM", {"1", 9}), 3);
    EXPECT_EQ(t.locate("MOV;ORDEM", {"0", 100}), -1);
    EXPECT_EQ(errorOf([&] { t.locate("MOV;ORDEM", QVariantList{"1"}); }), "Pesquisa por 2 campos com 1 valores.");
}

TEST(MemTable, FiltersByValueOrPredicate)
{
    const MemTable t = revenues();
    // rowsWhere returns the indices of the matching rows; filtered returns a new table of those
    // rows with the same fields.
    EXPECT_EQ(t.rowsWhere("MOV", "1"), QList<int>({2, 3, 4}));
    const MemTable movement = t.filtered("MOV", "1");
    EXPECT_EQ(column(movement, "CODRE"), QStringList({"41120000", "41121000", "17210000"}));
    EXPECT_EQ(movement.fields(), t.fields());

    // A predicate sees each row as a RowView, whose field names also ignore case; only 41100000
    // has MOV 0 and ORDEM below 10.
    const MemTable headings = t.filtered([](const RowView& row) {
        return row["MOV"].toString() == "0" && row.value("ordem").toInt() < 10;
    });
    EXPECT_EQ(column(headings, "CODRE"), QStringList({"41100000"}));
    EXPECT_EQ(t.findIf([](const RowView& row) { return row["VALOR"].toString().startsWith("20"); }), 2);
    EXPECT_EQ(t.findIf([](const RowView& row) { return row.index() > 10; }), -1);
    EXPECT_TRUE(t.rowsWhere("MOV", "2").isEmpty());
}

TEST(MemTable, HandlesThousandsOfRows)
{
    MemTable t({FieldDef::string("CODRE", 8), FieldDef::bcd("VALOR", 18, 2)});
    const int n = 20000;
    t.reserveRows(n);
    // 7919 shares no factor with 20000, so i*7919 mod 20000 takes every value from 0 to 19999
    // exactly once and, after sorting, row k holds code k. VALOR is i%1000, a point and i%100 in
    // two digits, with its highest value, 999.99, at i = 999.
    for (int i = 0; i < n; ++i)
        t.appendRow({QString::number((i * 7919) % n).rightJustified(8, u'0'),
                     QStringLiteral("%1.%2").arg(i % 1000).arg(i % 100, 2, 10, QChar(u'0'))});
    t.sortBy("CODRE");
    EXPECT_EQ(t.value(0, "CODRE").toString(), "00000000");
    EXPECT_EQ(t.value(n - 1, "CODRE").toString(), QString::number(n - 1).rightJustified(8, u'0'));
    // Code 12345 is found at row 12345 because the sorted codes run from 0 to 19999 in order.
    EXPECT_EQ(t.locate("CODRE", "00012345"), 12345);
    t.sortBy("VALOR", Qt::DescendingOrder);
    EXPECT_EQ(t.value(0, "VALOR").toString(), "999.99");
}

} // namespace
