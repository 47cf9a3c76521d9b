/*
 * Checks the writers of the court revenue documents. writeCourtRevenueTable and
 * writeCourtRevenueClassification each save a table under a fixed file name in the folder given
 * and return that path, and courtRevenueTable builds the table in memory. Each result is read back
 * through DataPacket, so writer and reader are held to the same format.
 */
#include "schema/CourtCodeDocuments.h"
#include "platform/DataPacket.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// Empty bytes on failure, so a missing file fails the comparison instead of stopping the test.
QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CourtCodeDocuments, WritesTheCourtRevenueTable)
{
    QTemporaryDir dir;
    // The folder does not exist yet, so the writer must create it.
    const QString folder = dir.filePath("QUBA_8/TABDEF");   // created on the way
    // Each row gives code, name and a flag, written as MOV "1" or "0".
    const QString path = writeCourtRevenueTable(
        folder, {{"41000000", "Receitas Correntes", false}, {"41121000", "Imposto sobre a Propriedade Predial e Territorial Urbana", true}});
    EXPECT_EQ(path, QDir(folder).filePath("CODRE_TCE_ZQ.XML"));
    // The exact bytes: one line with no spaces between elements, widths 8, 100 and 1, and a single
    // final newline.
    EXPECT_EQ(contentsOf(path),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                         "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/>"
                         "<FIELD attrname=\"NOMRE\" fieldtype=\"string\" WIDTH=\"100\"/>"
                         "<FIELD attrname=\"MOV\" fieldtype=\"string\" WIDTH=\"1\"/>"
                         "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                         "<ROW CODRE=\"41000000\" NOMRE=\"Receitas Correntes\" MOV=\"0\"/>"
                         "<ROW CODRE=\"41121000\" NOMRE=\"Imposto sobre a Propriedade Predial e Territorial Urbana\" "
                         "MOV=\"1\"/>"
                         "</ROWDATA></DATAPACKET>\n"));

    const MemTable back = DataPacket::readFile(path);
    EXPECT_EQ(back.locate("CODRE", "41121000"), 1);
    // The field named in lower case still finds MOV.
    EXPECT_EQ(back.value(1, "mov").toString(), "1");
}

TEST(CourtCodeDocuments, WritesTheCourtRevenueClassification)
{
    QTemporaryDir dir;
    const QString path = writeCourtRevenueClassification(dir.path(), {"41000000", "41120000", "41121000"});
    EXPECT_EQ(QFileInfo(path).fileName(), "TCEZQ_REC2009.XML");
    const MemTable back = DataPacket::readFile(path);
    EXPECT_EQ(back.fields(), QList<FieldDef>({FieldDef::string("CODRE", 8)}));
    ASSERT_EQ(back.rowCount(), 3);
    EXPECT_EQ(back.value(2, "CODRE").toString(), "41121000");
    // With PartialKey, "4112" finds the first code that begins with it, 41120000 at row 1, ahead
    // of 41121000.
    EXPECT_EQ(back.locate("CODRE", "4112", MemTable::PartialKey), 1);
}

TEST(CourtCodeDocuments, AccentedDescriptionsSurvive)
{
    const MemTable t = courtRevenueTable({{"17210102", QString::fromUtf8("Cota-Parte do Fundo de Participação dos Municípios"), true}});
    // A write-then-read round trip in memory; the accented text must come back unchanged.
    const MemTable back = DataPacket::read(DataPacket::write(t), "CODRE_TCE_ZQ.XML");
    EXPECT_EQ(back.value(0, "NOMRE").toString(), QString::fromUtf8("Cota-Parte do Fundo de Participação dos Municípios"));
}

} // namespace
