/*
 * Tests DataPacket::read and DataPacket::readFile, which turn a DATAPACKET XML document into a
 * MemTable or throw an AppError whose message names the document. Two helpers catch that error and
 * return its text, so each case can compare the whole message. packet() builds a minimal one-line
 * document around the FIELD, ROW and PARAMS markup it is given. The cases cover how the byte
 * encoding is chosen, how field types map to FieldDef and QVariant values, and how row states and
 * CHANGE_LOG merge edits. They also cover which malformed inputs are refused, and with what
 * position.
 */
#include "platform/AppError.h"
#include "platform/DataPacket.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// Returns the message of the AppError thrown while reading, or a marker text when reading
// succeeds, so a test can compare the exact wording. Any other exception type escapes and fails
// the test. The default source name is the one quoted in the expected messages.
QString readError(const QByteArray& bytes, const QString& source = "DOC.XML")
{
    try {
        DataPacket::read(bytes, source);
    } catch (const AppError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// Same as readError but goes through readFile, so the messages carry the file path instead of a
// source name.
QString fileError(const QString& path)
{
    try {
        DataPacket::readFile(path);
    } catch (const AppError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// The declaration has no encoding attribute, so packet() documents rely on the reader's own
// detection of the byte encoding.
const QByteArray kHead = "<?xml version=\"1.0\" standalone=\"yes\"?>";

// Everything is concatenated on one line, so error columns in the broken cases count bytes from
// the start of the document. With kField and one ROW the document is 218 bytes long.
QByteArray packet(const QByteArray& fields, const QByteArray& rows, const QByteArray& params = "<PARAMS/>")
{
    return kHead + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields + "</FIELDS>" + params
         + "</METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

// The row holds bytes above 0x7F that do not form valid UTF-8, and the document has no encoding
// declaration. The expected text shows each of those bytes mapped by Windows-1252.
TEST(DataPacketRead, AnsiBytesWithoutEncodingDeclarationAreWindows1252)
{
    const QByteArray doc = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                           "<FIELD attrname=\"NOMRE\" fieldtype=\"string\" WIDTH=\"100\"/></FIELDS><PARAMS/></METADATA>"
                           "<ROWDATA><ROW NOMRE=\"CONTRIBUI\xC7\xD5""ES \x96 TAXA \x80 \x93""FUNDO\x94 a\xE7\xE3o\"/>"
                           "</ROWDATA></DATAPACKET>";
    const MemTable t = DataPacket::read(doc, "RREO_ANEXO05.XML");
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.value(0, "NOMRE").toString(), QString::fromUtf8("CONTRIBUIÇÕES – TAXA € “FUNDO” ação"));
}

// Well-formed UTF-8 multi-byte sequences without a declaration are still read as UTF-8, not as
// single-byte text.
TEST(DataPacketRead, Utf8WithoutDeclarationIsUtf8)
{
    const QByteArray doc = packet("<FIELD attrname=\"N\" fieldtype=\"string\" WIDTH=\"20\"/>",
                                  "<ROW N=\"CONTRIBUI\xC3\x87\xC3\x95""ES \xE2\x80\x93 \xE2\x82\xAC\"/>");
    EXPECT_EQ(DataPacket::read(doc, "x").value(0, "N").toString(), QString::fromUtf8("CONTRIBUIÇÕES – €"));
}

TEST(DataPacketRead, EncodingDeclarationIsHonoured)
{
    const QByteArray body = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"string\" "
                            "WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW N=\"a\xE7\xE3o \x80\"/></ROWDATA>"
                            "</DATAPACKET>";
    // Encoding names match without regard to case. All three names give the same expected text, so
    // an ISO-8859-1 declaration is read the same way as Windows-1252.
    for (const char* name : {"windows-1252", "ISO-8859-1", "Windows-1252"}) {
        const QByteArray doc = QByteArray("<?xml version=\"1.0\" encoding=\"") + name + "\" standalone=\"yes\"?>" + body;
        EXPECT_EQ(DataPacket::read(doc, "x").value(0, "N").toString(), QString::fromUtf8("ação €")) << name;
    }
    // Latin-1 bytes under a UTF-8 declaration are an error, not a guess.
    const QByteArray wrong = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
    EXPECT_EQ(readError(wrong),
              "O documento \"DOC.XML\" declara a codificação UTF-8, mas a linha 2 tem bytes que não são UTF-8.");
    // An encoding the reader does not know is refused by name rather than read under a fallback.
    const QByteArray unknown = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + body;
    EXPECT_EQ(readError(unknown), "O documento \"DOC.XML\" usa a codificação \"Shift_JIS\", que não é suportada.");
}

TEST(DataPacketRead, ByteOrderMarksAreRecognised)
{
    const QString text = QString::fromUtf8(packet("<FIELD attrname=\"N\" fieldtype=\"string\" WIDTH=\"20\"/>",
                                                  "<ROW N=\"ação\"/>"));
    // A UTF-8 byte order mark in front of a document with no encoding declaration is skipped, and
    // the rest is read as UTF-8.
    const QByteArray utf8 = "\xEF\xBB\xBF" + text.toUtf8();
    EXPECT_EQ(DataPacket::read(utf8, "x").value(0, "N").toString(), QString::fromUtf8("ação"));
    // Builds UTF-16 little-endian by hand: the FF FE mark, then each code unit with its low byte
    // first. The reader has to detect this from the mark alone.
    QByteArray utf16("\xFF\xFE");
    for (QChar c : text) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    EXPECT_EQ(DataPacket::read(utf16, "x").value(0, "N").toString(), QString::fromUtf8("ação"));
}

TEST(DataPacketRead, MissingAttributeIsNullAndFieldsAreTyped)
{
    // One field of each fieldtype the reader maps. The first ROW fills every attribute; the second
    // gives only CODRE.
    const QByteArray doc = packet(
        "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"32\"/>"
        "<FIELD attrname=\"PREV\" fieldtype=\"fixedFMT\" DECIMALS=\"2\" WIDTH=\"18\"/>"
        "<FIELD attrname=\"bimestre\" fieldtype=\"i2\"/>"
        "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
        "<FIELD attrname=\"GERADO\" fieldtype=\"dateTime\"/>"
        "<FIELD attrname=\"HORA\" fieldtype=\"time\"/>"
        "<FIELD attrname=\"OK\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"1\"/>",
        "<ROW RowState=\"4\" CODRE=\"41120000\" VALOR=\"12345678901.23\" PREV=\"100\" bimestre=\"3\" DATA=\"20140228\" "
        "GERADO=\"20140301T17:05:09123\" HORA=\"08:30:00000\" OK=\"TRUE\" OBS=\"T2zh\"/>"
        "<ROW RowState=\"4\" CODRE=\"41000000\"/>",
        "<PARAMS CHANGE_LOG=\"1 0 4 2 0 4\" LCID=\"1046\"/>");
    const MemTable t = DataPacket::read(doc, "x");
    ASSERT_EQ(t.rowCount(), 2);
    // fixed becomes a BCD field and fixedFMT an FMTBcd field, each keeping its WIDTH and DECIMALS;
    // bin.hex with SUBTYPE Text becomes a Memo.
    EXPECT_EQ(t.field(1), FieldDef::bcd("VALOR", 32, 2));
    EXPECT_EQ(t.field(2), FieldDef::fmtBcd("PREV", 18, 2));
    EXPECT_EQ(t.field(8), (FieldDef{"OBS", FieldType::Memo, 1}));
    // Decimal values stay as the QString found in the document. So 12345678901.23 keeps digits a
    // double could lose, and 100 is not padded to two decimals.
    EXPECT_EQ(t.value(0, "VALOR"), QVariant(QString("12345678901.23")));
    EXPECT_EQ(t.value(0, "PREV"), QVariant(QString("100")));
    // The column is declared as bimestre but looked up as BIMESTRE, so name lookup ignores case.
    EXPECT_EQ(t.value(0, "BIMESTRE"), QVariant(3));
    EXPECT_EQ(t.value(0, "DATA"), QVariant(QDate(2014, 2, 28)));
    // dateTime text is yyyymmddThh:mm:ss followed by three digits of milliseconds, so 09123 means
    // 9 seconds and 123 ms; time values use the same tail.
    EXPECT_EQ(t.value(0, "GERADO"), QVariant(QDateTime(QDate(2014, 3, 1), QTime(17, 5, 9, 123))));
    EXPECT_EQ(t.value(0, "HORA"), QVariant(QTime(8, 30)));
    EXPECT_EQ(t.value(0, "OK"), QVariant(true));
    // The memo attribute carries base64 text and comes back as a decoded QString.
    EXPECT_EQ(t.value(0, "OBS"), QVariant(QString::fromUtf8("Olá")));
    EXPECT_EQ(t.value(1, "CODRE").toString(), "41000000");
    // Column 0 is skipped because row 1 has CODRE. Every other absent attribute reads back as an
    // invalid QVariant, i.e. NULL, not as an empty or zero value.
    for (int c = 1; c < t.fieldCount(); ++c)
        EXPECT_FALSE(t.value(1, c).isValid()) << c;
    // CHANGE_LOG is consumed while reading and is not kept among the params; the other PARAMS
    // attributes are kept.
    EXPECT_EQ(t.params(), (QList<QPair<QString, QString>>{{"LCID", "1046"}}));
}

TEST(DataPacketRead, ChangeLogIsMergedAsTheDatasetShowsIt)
{
    const QByteArray fields = "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"10\"/>";
    // Rows 1-3 inserted; row 4 changes NOME of row 1; row 5 deletes row 2; row 6 is
    // a later change of row 1 (through row 4).
    const QByteArray logged = packet(fields,
                                     "<ROW RowState=\"4\" ID=\"1\" NOME=\"um\"/>"
                                     "<ROW RowState=\"4\" ID=\"2\" NOME=\"dois\"/>"
                                     "<ROW RowState=\"4\" ID=\"3\" NOME=\"tres\"/>"
                                     "<ROW RowState=\"8\" NOME=\"UM\"/>"
                                     "<ROW RowState=\"2\" ID=\"2\" NOME=\"dois\"/>"
                                     "<ROW RowState=\"8\" ID=\"10\"/>",
                                     "<PARAMS CHANGE_LOG=\"1 0 4 2 0 4 3 0 4 4 1 8 5 2 2 6 4 8\"/>");
    // CHANGE_LOG is read in triples of row, original row and state. 4 1 8 applies row 4 to row 1,
    // 5 2 2 deletes row 2, and 6 4 8 applies row 6 on top of row 4. A change carries only the
    // attributes it sets, so row 1 ends with ID 10 from row 6 and NOME UM from row 4. Two rows
    // remain, in their first order.
    const MemTable t = DataPacket::read(logged, "x");
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.row(0), (MemTable::Row{10, "UM"}));
    EXPECT_EQ(t.row(1), (MemTable::Row{3, "tres"}));

    // Without CHANGE_LOG the row states alone pair an original with its change.
    const QByteArray states = packet(fields,
                                     "<ROW ID=\"1\" NOME=\"um\"/>"
                                     "<ROW RowState=\"1\" ID=\"2\" NOME=\"dois\"/>"
                                     "<ROW RowState=\"8\" NOME=\"DOIS\"/>"
                                     "<ROW RowState=\"2\" ID=\"3\" NOME=\"tres\"/>"
                                     "<ROW RowState=\"4\" ID=\"4\"/>");
    // The RowState 8 row merges into the RowState 1 row just before it, giving 2 and DOIS, and the
    // RowState 2 row is dropped. The row without RowState and the RowState 4 row are kept as they
    // are; NOME is absent on the latter, so it is NULL.
    const MemTable s = DataPacket::read(states, "x");
    ASSERT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.row(0), (MemTable::Row{1, "um"}));
    EXPECT_EQ(s.row(1), (MemTable::Row{2, "DOIS"}));
    EXPECT_EQ(s.row(2), (MemTable::Row{4, QVariant()}));
}

TEST(DataPacketRead, FieldnameGivesTheRealNameOfAnAttribute)
{
    const QByteArray doc = packet("<FIELD fieldname=\"Valor Total\" attrname=\"Valor_Total\" fieldtype=\"r8\"/>",
                                  "<ROW Valor_Total=\"1.5E3\" Outro=\"ignorado\"/>");
    // fieldname, when present, names the field, while attrname still names the ROW attribute that
    // carries its value. An attribute with no matching FIELD, like Outro, is ignored rather than
    // refused.
    const MemTable t = DataPacket::read(doc, "x");
    EXPECT_EQ(t.field(0).name, "Valor Total");
    // r8 accepts exponent notation, and the lookup by name again ignores case.
    EXPECT_EQ(t.value(0, "valor total").toDouble(), 1500.0);
}

TEST(DataPacketRead, EmptyRowDataGivesAnEmptyTable)
{
    const MemTable t = DataPacket::read(kHead + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                                "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/>"
                                                "</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>",
                                        "x");
    // A FIELDS list with an empty ROWDATA still gives the declared fields, just with no rows.
    EXPECT_EQ(t.fieldCount(), 1);
    EXPECT_TRUE(t.isEmpty());
}

// One malformed input. name becomes the test name, bytes are fed to read, and message is the whole
// expected text as UTF-8.
struct BrokenCase {
    const char* name;
    QByteArray bytes;
    const char* message;
};

class DataPacketBroken : public ::testing::TestWithParam<BrokenCase> {};

// Every case reads under the same source name, which each expected message quotes. In the cut-off
// cases the column is the number of bytes on the last line: 0 for empty, 34 for the third line of
// truncated, and 198 for the 218-byte packet less 20. garbage_after_document reports 210, which is
// the 206-byte packet without rows plus the 4 bytes of the extra element.
TEST_P(DataPacketBroken, GivesAnErrorNamingTheDocument)
{
    EXPECT_EQ(readError(GetParam().bytes, "RREO_ANEXO05.XML"), QString::fromUtf8(GetParam().message));
}

// A fixed field, 63 bytes of markup, shared by the cases that need one valid field.
const QByteArray kField = "<FIELD attrname=\"V\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"18\"/>";

// Beyond XML errors, the cases cover DATAPACKET rules: a missing DATAPACKET or METADATA element,
// unsupported field types and nested datasets, a FIELD without attrname, a non-numeric WIDTH, and
// names repeated without regard to case. Values are checked per type, with records counted from 1.
// The bad values are a comma decimal, 40000 beyond the i2 range, February 30, a word for a
// boolean, non-base64 binary, and CHANGE_LOG rows missing from ROWDATA. The last argument names
// each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataPacketBroken,
    ::testing::Values(
        BrokenCase{"empty", QByteArray(),
                   "O documento \"RREO_ANEXO05.XML\" não pôde ser lido (linha 1, coluna 0): o documento termina "
                   "antes do fim (arquivo incompleto)."},
        BrokenCase{"truncated",
                   "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>\n"
                   "<FIELD attrname=\"V\" fieldtype=\"str",
                   "O documento \"RREO_ANEXO05.XML\" não pôde ser lido (linha 3, coluna 34): o documento termina "
                   "antes do fim (arquivo incompleto)."},
        BrokenCase{"truncated_after_rows", packet(kField, "<ROW V=\"1\"/>").chopped(20),
                   "O documento \"RREO_ANEXO05.XML\" não pôde ser lido (linha 1, coluna 198): o documento termina "
                   "antes do fim (arquivo incompleto)."},
        BrokenCase{"tag_mismatch",
                   "<?xml version=\"1.0\"?>\n<DATAPACKET Version=\"2.0\">\n  <METADATA></FIELDS>",
                   "O documento \"RREO_ANEXO05.XML\" não pôde ser lido (linha 3, coluna 21): Opening and ending tag "
                   "mismatch."},
        BrokenCase{"garbage_after_document", packet(kField, "") + "<X/>",
                   "O documento \"RREO_ANEXO05.XML\" não pôde ser lido (linha 1, coluna 210): Extra content at end "
                   "of document."},
        BrokenCase{"not_xml", "isto não é XML",
                   "O documento \"RREO_ANEXO05.XML\" não pôde ser lido (linha 1, coluna 1): Start tag expected."},
        BrokenCase{"other_root", kHead + "<TABELA/>",
                   "O documento \"RREO_ANEXO05.XML\" não é um pacote de dados válido: falta o elemento DATAPACKET."},
        BrokenCase{"no_metadata", kHead + "<DATAPACKET Version=\"2.0\"></DATAPACKET>",
                   "O documento \"RREO_ANEXO05.XML\" não é um pacote de dados válido: falta o elemento METADATA."},
        BrokenCase{"unknown_field_type", packet("<FIELD attrname=\"X\" fieldtype=\"r4\"/>", ""),
                   "O documento \"RREO_ANEXO05.XML\" tem o campo \"X\" do tipo \"r4\", que não é suportado."},
        BrokenCase{"nested_dataset",
                   packet("<FIELD attrname=\"ITENS\" fieldtype=\"nested\"><FIELDS><FIELD attrname=\"A\" "
                          "fieldtype=\"i4\"/></FIELDS><PARAMS/></FIELD>",
                          ""),
                   "O documento \"RREO_ANEXO05.XML\" tem o campo \"ITENS\" com um conjunto de dados aninhado "
                   "(nested), que não é suportado."},
        BrokenCase{"field_without_name", packet("<FIELD fieldtype=\"i4\"/>", ""),
                   "O documento \"RREO_ANEXO05.XML\" não é um pacote de dados válido: há um campo sem attrname."},
        BrokenCase{"bad_width", packet("<FIELD attrname=\"S\" fieldtype=\"string\" WIDTH=\"x\"/>", ""),
                   "O documento \"RREO_ANEXO05.XML\" não é um pacote de dados válido: o campo \"S\" tem WIDTH "
                   "inválido \"x\"."},
        BrokenCase{"repeated_field",
                   packet("<FIELD attrname=\"S\" fieldtype=\"i4\"/><FIELD attrname=\"s\" fieldtype=\"i4\"/>", ""),
                   "O documento \"RREO_ANEXO05.XML\" não é um pacote de dados válido: o campo \"s\" aparece duas "
                   "vezes."},
        BrokenCase{"decimal_with_comma", packet(kField, "<ROW V=\"1.00\"/><ROW V=\"12,50\"/>"),
                   "O documento \"RREO_ANEXO05.XML\" tem um valor inválido no campo \"V\" do registro 2: \"12,50\"."},
        BrokenCase{"integer_text", packet("<FIELD attrname=\"N\" fieldtype=\"i4\"/>", "<ROW N=\"dez\"/>"),
                   "O documento \"RREO_ANEXO05.XML\" tem um valor inválido no campo \"N\" do registro 1: \"dez\"."},
        BrokenCase{"integer_out_of_range", packet("<FIELD attrname=\"N\" fieldtype=\"i2\"/>", "<ROW N=\"40000\"/>"),
                   "O documento \"RREO_ANEXO05.XML\" tem um valor inválido no campo \"N\" do registro 1: \"40000\"."},
        BrokenCase{"impossible_date", packet("<FIELD attrname=\"D\" fieldtype=\"date\"/>", "<ROW D=\"20140230\"/>"),
                   "O documento \"RREO_ANEXO05.XML\" tem um valor inválido no campo \"D\" do registro 1: "
                   "\"20140230\"."},
        BrokenCase{"boolean_word", packet("<FIELD attrname=\"B\" fieldtype=\"boolean\"/>", "<ROW B=\"SIM\"/>"),
                   "O documento \"RREO_ANEXO05.XML\" tem um valor inválido no campo \"B\" do registro 1: \"SIM\"."},
        BrokenCase{"bad_base64",
                   packet("<FIELD attrname=\"F\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>", "<ROW F=\"@@@\"/>"),
                   "O documento \"RREO_ANEXO05.XML\" tem um valor inválido no campo \"F\" do registro 1: \"@@@\"."},
        BrokenCase{"change_log_out_of_range", packet(kField, "<ROW V=\"1\"/>", "<PARAMS CHANGE_LOG=\"1 0 4 2 7 8\"/>"),
                   "O documento \"RREO_ANEXO05.XML\" não é um pacote de dados válido: CHANGE_LOG refere-se a um "
                   "registro que não existe."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataPacketRead, LongBadValueIsCutShortInTheMessage)
{
    // Seventy bad bytes. The message quotes only the first 60, followed by three dots.
    const QByteArray bad(70, '@');
    const QByteArray doc = packet("<FIELD attrname=\"F\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>",
                                  "<ROW F=\"" + bad + "\"/>");
    EXPECT_EQ(readError(doc), QStringLiteral("O documento \"DOC.XML\" tem um valor inválido no campo \"F\" do registro 1: "
                                             "\"%1...\".")
                                  .arg(QString(60, u'@')));
}

TEST(DataPacketReadFile, MissingFileNamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("RREO_ANEXO07.XML");
    // readFile names a missing file by its path in native separator form.
    EXPECT_EQ(fileError(path), QStringLiteral("Arquivo \"%1\" não encontrado.").arg(QDir::toNativeSeparators(path)));
}

TEST(DataPacketReadFile, BrokenFileNamesTheFileAndPosition)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CODRE_TCE_ZQ.XML");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(packet("<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/>", "<ROW CODRE=\"41000000\"/>").left(120));
    f.close();
    EXPECT_EQ(fileError(path),
              QStringLiteral("O documento \"%1\" não pôde ser lido (linha 1, coluna 120): o documento termina antes "
                             "do fim (arquivo incompleto).")
                  .arg(QDir::toNativeSeparators(path)));
}

TEST(DataPacketReadFile, FolderInsteadOfFileIsAnError)
{
    QTemporaryDir dir;
    // Passes the folder itself. Only the presence of its path in the message is checked, not the
    // wording.
    const QString message = fileError(dir.path());
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(dir.path()))) << message.toStdString();
}

} // namespace
