/*
 * Checks that DataPacket::write produces a document that DataPacket::read turns back into the same
 * MemTable, value for value and type for type. It also pins the exact bytes and attributes that
 * write emits. everyType and fill build one field of each FieldType, with a row of edge values, a
 * fully NULL row and a row of empty and zero values. Further cases cover params and subtypes,
 * replacing files on disk, and the values write refuses with an AppError.
 */
#include "platform/AppError.h"
#include "platform/DataPacket.h"

#include <QDate>
#include <QTemporaryDir>
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// One field per type in a fixed order; fill() supplies its values in the same order.
MemTable everyType()
{
    return MemTable({
        FieldDef::string("NOME", 60),
        FieldDef::wideString("NOMEW", 80),
        FieldDef{"I1", FieldType::Int8},
        FieldDef{"I2", FieldType::Int16},
        FieldDef::integer("I4"),
        FieldDef::largeInt("I8"),
        FieldDef{"UI1", FieldType::UInt8},
        FieldDef{"UI2", FieldType::UInt16},
        FieldDef{"UI4", FieldType::UInt32},
        FieldDef::floating("R8"),
        FieldDef::bcd("VALOR", 18, 2),
        FieldDef::fmtBcd("TAXA", 32, 4),
        FieldDef::date("DATA"),
        FieldDef::time("HORA"),
        FieldDef::dateTime("MOMENTO"),
        FieldDef::boolean("ATIVO"),
        FieldDef::blob("ARQUIVO"),
        FieldDef::memo("OBS"),
        FieldDef::wideMemo("OBSW"),
    });
}

// Eight bytes that include zero bytes and 0xFF. The explicit length keeps the constructor from
// stopping at the first zero byte.
const QByteArray kBlob("\x00\x01\xFF\x00" "abc\x00", 8);

void fill(MemTable& t)
{
    // Row 0 tests escaping with XML-special characters, CR LF and tab, and a character outside the
    // BMP. It also holds the limits of each integer type and a decimal beyond double precision.
    t.appendRow({
        QString::fromUtf8("Ação & <Município> \"Vale\" 'Quieto' – € Ω\r\nlinha 2\tfim"),
        QString::fromUtf8("Ωmega ✓ çã 😀"),
        -128, 32767, std::numeric_limits<int>::min(), std::numeric_limits<qlonglong>::max(),
        255, 65535, 4294967295LL,
        0.1,
        "12345678901.23",
        "-0.0001",
        QDate(2014, 2, 28),
        QTime(23, 59, 58, 123),
        QDateTime(QDate(2014, 2, 28), QTime(13, 45, 7, 9)),
        true,
        kBlob,
        QString::fromUtf8("Observação\r\ncom acentuação € e “aspas”"),
        QString::fromUtf8("Ω ✓ çã\r\n😀"),
    });
    t.appendRow();   // every value NULL
    // Row 2 holds empty strings and an empty, non-null byte array, which must come back distinct
    // from NULL. It adds zero values, a tiny negative double and the date 1899-12-30.
    t.appendRow({"", "", 0, 0, 0, 0, 0, 0, 0, -1.5e-300, "0", "0.00", QDate(1899, 12, 30), QTime(0, 0),
                 QDateTime(QDate(2000, 1, 1), QTime(0, 0)), false, QByteArray(""), "", ""});
}

TEST(DataPacketRoundTrip, EveryFieldTypeComesBackExactly)
{
    MemTable original = everyType();
    fill(original);
    const MemTable back = DataPacket::read(DataPacket::write(original), "memoria.xml");

    ASSERT_EQ(back.fields(), original.fields());
    ASSERT_EQ(back.rowCount(), original.rowCount());
    for (int r = 0; r < original.rowCount(); ++r) {
        for (int c = 0; c < original.fieldCount(); ++c) {
            const QVariant& want = original.value(r, c);
            const QVariant& got = back.value(r, c);
            EXPECT_EQ(got.isValid(), want.isValid()) << "row " << r << " field " << c;
            // typeId is compared as well as value, because QVariant equality can hold across
            // types, for example an int and a qlonglong holding the same number.
            EXPECT_EQ(got.typeId(), want.typeId()) << "row " << r << " field " << c;
            EXPECT_EQ(got, want) << "row " << r << " field " << original.field(c).name.toStdString() << ": "
                                 << got.toString().toStdString() << " != " << want.toString().toStdString();
        }
    }
    EXPECT_EQ(back.value(0, "VALOR").toString(), "12345678901.23");
    EXPECT_EQ(back.value(0, "ARQUIVO").toByteArray(), kBlob);
    EXPECT_EQ(back.value(2, "NOME"), QVariant(QString("")));   // empty text is not NULL
    // read gives the table the source argument as its name.
    EXPECT_EQ(back.name(), "memoria.xml");
}

TEST(DataPacketRoundTrip, WritesTheDataPacketLayoutInUtf8)
{
    MemTable t({FieldDef::string("CODRE", 8), FieldDef::bcd("VALOR", 18, 2), FieldDef::date("DATA"),
                FieldDef::dateTime("MOMENTO"), FieldDef::boolean("OK"), FieldDef::memo("OBS"), FieldDef::integer("N")});
    t.appendRow({"41120000", "12345678901.23", QDate(2014, 1, 5), QDateTime(QDate(2014, 1, 5), QTime(8, 3, 9, 45)),
                 false, "Olá", 7});
    t.appendRow({QString::fromUtf8("Ação")});
    // Byte-exact layout: UTF-8 is declared, there is no whitespace between elements, and there is
    // one trailing newline. Dates are yyyymmdd, and a dateTime ends in three millisecond digits
    // (45 ms as 045). Booleans are FALSE or TRUE, memo text is base64, and NULL values are left
    // out, so the second row carries only CODRE.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"18\"/>"
        "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
        "<FIELD attrname=\"MOMENTO\" fieldtype=\"dateTime\"/>"
        "<FIELD attrname=\"OK\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
        "<FIELD attrname=\"N\" fieldtype=\"i4\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW CODRE=\"41120000\" VALOR=\"12345678901.23\" DATA=\"20140105\" MOMENTO=\"20140105T08:03:09045\" "
        "OK=\"FALSE\" OBS=\"T2zh\" N=\"7\"/>"
        "<ROW CODRE=\"A\xC3\xA7\xC3\xA3o\"/>"
        "</ROWDATA></DATAPACKET>\n";
    EXPECT_EQ(DataPacket::write(t), expected);
}

TEST(DataPacketRoundTrip, KeepsParamsSubtypesAndUnusualNames)
{
    FieldDef money = FieldDef::floating("PRECO");
    money.subtype = "Money";
    FieldDef id = FieldDef::integer("ID");
    id.required = true;
    FieldDef picture = FieldDef::blob("FOTO");
    picture.subtype = "Graphics";
    MemTable t({id, money, picture, FieldDef::string("Valor Total", 10), FieldDef::string("RowState", 3)});
    t.setParams({{"LCID", "1046"}, {"PRIMARY_KEY", "1"}});
    t.appendRow({1, 9.99, QByteArray("\x89PNG"), "x", "y"});

    const QByteArray doc = DataPacket::write(t);
    EXPECT_TRUE(doc.contains("<FIELD attrname=\"ID\" fieldtype=\"i4\" required=\"true\"/>")) << doc.constData();
    EXPECT_TRUE(doc.contains("<FIELD attrname=\"PRECO\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>")) << doc.constData();
    // A name with a space is written as an attrname with an underscore, plus a fieldname carrying
    // the real name.
    EXPECT_TRUE(doc.contains("<FIELD fieldname=\"Valor Total\" attrname=\"Valor_Total\" fieldtype=\"string\" WIDTH=\"10\"/>"))
        << doc.constData();
    EXPECT_TRUE(doc.contains("<PARAMS LCID=\"1046\" PRIMARY_KEY=\"1\"/>")) << doc.constData();

    const MemTable back = DataPacket::read(doc, "x");
    EXPECT_EQ(back.fields(), t.fields());
    EXPECT_EQ(back.params(), t.params());
    // Reading back restores the real name from fieldname, the subtypes, the required flag and the
    // params in order. The field named RowState comes back as plain data.
    EXPECT_EQ(back.row(0), t.row(0));
}

TEST(DataPacketRoundTrip, FilesRoundTripAndAreReplacedWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("RREO_ANEXO05.XML");
    MemTable t({FieldDef::integer("bimestre"), FieldDef::integer("unidade")});
    t.appendRow({1, 1});
    DataPacket::writeFile(t, path);
    t.setValue(0, "bimestre", 2);
    // The second write overwrites the first. Afterwards the folder holds only the target file, so
    // writing leaves no temporary or backup file behind.
    DataPacket::writeFile(t, path);

    const MemTable back = DataPacket::readFile(path);
    EXPECT_EQ(back.value(0, "BIMESTRE").toInt(), 2);
    EXPECT_EQ(back.name(), path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"RREO_ANEXO05.XML"}));
}

TEST(DataPacketRoundTrip, RefusesValuesTheDocumentCannotCarry)
{
    // Returns the AppError message from write, or a marker text if write succeeds.
    auto messageOf = [](const MemTable& t) {
        try {
            DataPacket::write(t);
        } catch (const AppError& e) {
            return e.message();
        }
        return QStringLiteral("<no error>");
    };
    MemTable control({FieldDef::string("NOME", 10)});
    control.appendRow({"ok"});
    // U+0001 is a control character that XML 1.0 cannot carry even escaped. The message counts
    // records from 1.
    control.appendRow({QString("a") + QChar(1) + "b"});
    EXPECT_EQ(messageOf(control), "O campo \"NOME\" do registro 2 tem um caractere que não pode ser gravado.");

    MemTable memo({FieldDef::memo("OBS")});
    memo.appendRow({QString::fromUtf8("Ω")});
    // A Memo is written as Windows-1252 text, so a character outside that code page is refused
    // rather than replaced.
    EXPECT_EQ(messageOf(memo), "O campo \"OBS\" do registro 1 tem texto com caracteres fora de Windows-1252.");
}

TEST(DataPacketRoundTrip, WriteFailureNamesTheFile)
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the write fails. Only the message prefix, with the path
    // as given, is checked, since the reason after it comes from the system.
    const QString path = dir.filePath("sem_pasta/CODRE_TCE_ZQ.XML");
    MemTable t({FieldDef::string("CODRE", 8)});
    try {
        DataPacket::writeFile(t, path);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\": ").arg(path)))
            << e.message().toStdString();
    }
}

} // namespace
