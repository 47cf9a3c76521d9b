// Reading a data packet: XML text -> MemTable.
#include "platform/DataPacket.h"

#include "platform/AppError.h"
#include "platform/DataPacketFormat.h"
#include "platform/XmlDocumentText.h"

#include <QBitArray>
#include <QDir>
#include "platform/RegularFile.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace tcezq {
namespace {

// RowState bits of a saved change log.
constexpr int kOriginal = 0x01;  // the values before a modification
// A row with this bit, or with kUnused, is dropped by assembleRows.
constexpr int kDeleted = 0x02;
// Marks the new version of a modified row; with no CHANGE_LOG, such a row is paired with an
// earlier row holding kOriginal.
constexpr int kModified = 0x08;
constexpr int kUnused = 0x20;

// A value as a message shows it: long ones (a blob) cut short.
QString shownValue(QStringView value)
{
    // A 100-character base64 blob, for example, shows as its first 60 characters followed by
    // "...".
    constexpr qsizetype kMax = 60;
    return value.size() <= kMax ? value.toString() : value.first(kMax).toString() + QStringLiteral("...");
}

// One ROW element as stored; present marks the attributes it carried, so a later version overrides
// only those columns and a column no version gives stays as the row was built.
struct PhysicalRow {
    MemTable::Row values;
    QBitArray present;
    int state = 0;
};

// Holds the whole state of one read: the field maps built from METADATA place the attributes of
// each ROW, and the physical rows and change log are combined only at the end, in assembleRows.
class PacketReader {
public:
    PacketReader(const QString& text, const QString& source) : xml_(text), source_(source)
    {
        table_.setName(source);
    }

    MemTable run()
    {
        // readNextStartElement also stops on an XML error, so failXmlOr reports an unreadable
        // start as that error, not as missing content.
        if (!xml_.readNextStartElement())
            failXmlOr(QStringLiteral("o documento não tem conteúdo"));
        if (xml_.name() != u"DATAPACKET")
            failStructure(QStringLiteral("falta o elemento DATAPACKET"));
        bool haveMetadata = false;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"METADATA") {
                readMetadata();
                haveMetadata = true;
            } else if (xml_.name() == u"ROWDATA") {
                // The columns come from METADATA, so ROW attributes read before it could not be
                // placed.
                if (!haveMetadata)
                    failStructure(QStringLiteral("ROWDATA antes de METADATA"));
                readRows();
            } else {
                xml_.skipCurrentElement();
            }
        }
        // Reading on to the end makes content after DATAPACKET, or a document cut short, show up
        // as an XML error.
        while (!xml_.atEnd() && !xml_.hasError())
            xml_.readNext();
        checkXml();
        if (!haveMetadata)
            failStructure(QStringLiteral("falta o elemento METADATA"));
        // A version can come after the row it changes, so rows are combined only once all of them
        // are read.
        assembleRows();
        return std::move(table_);
    }

private:
    [[noreturn]] void failXml()
    {
        // A file cut short shows as a premature end and gets a plainer message than the reader's
        // own.
        const QString detail = xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                   ? QStringLiteral("o documento termina antes do fim (arquivo incompleto).")
                                   : xml_.errorString();
        throw AppError(QStringLiteral("O documento \"%1\" não pôde ser lido (linha %2, coluna %3): %4")
                           .arg(source_)
                           .arg(xml_.lineNumber())
                           .arg(xml_.columnNumber())
                           .arg(detail));
    }

    void checkXml()
    {
        // The read loops end quietly on an error as well as on a closing tag, so each loop is
        // followed by this check.
        if (xml_.hasError())
            failXml();
    }

    [[noreturn]] void failXmlOr(const QString& structureDetail)
    {
        checkXml();
        failStructure(structureDetail);
    }

    [[noreturn]] void failStructure(const QString& detail)
    {
        throw AppError(QStringLiteral("O documento \"%1\" não é um pacote de dados válido: %2.").arg(source_, detail));
    }

    void readMetadata()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"FIELDS")
                readFields();
            else if (xml_.name() == u"PARAMS")
                readParams();
            else
                xml_.skipCurrentElement();
        }
        checkXml();
    }

    void readFields()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"FIELD")
                readField();
            else
                xml_.skipCurrentElement();
        }
        checkXml();
    }

    int intAttribute(const QXmlStreamAttributes& attrs, QLatin1String attr, const QString& field)
    {
        // An absent WIDTH or DECIMALS reads as 0; a present one must be a non-negative integer.
        if (!attrs.hasAttribute(attr))
            return 0;
        bool ok = false;
        const int n = attrs.value(attr).toInt(&ok);
        if (!ok || n < 0)
            failStructure(QStringLiteral("o campo \"%1\" tem %2 inválido \"%3\"")
                              .arg(field, QString(attr), attrs.value(attr).toString()));
        return n;
    }

    void readField()
    {
        const QXmlStreamAttributes attrs = xml_.attributes();
        const QString attrName = attrs.value(QLatin1String("attrname")).toString();
        if (attrName.isEmpty())
            failStructure(QStringLiteral("há um campo sem attrname"));
        // attrname is the key that ROW attributes use; fieldname, when given, is the name the
        // table shows.
        const QString name = attrs.hasAttribute(QLatin1String("fieldname")) ? attrs.value(QLatin1String("fieldname")).toString() : attrName;
        const QStringView kind = attrs.value(QLatin1String("fieldtype"));
        // Checked before fieldTypeOf so that a nested dataset gets its own message.
        if (kind.compare(u"nested", Qt::CaseInsensitive) == 0)
            throw AppError(QStringLiteral("O documento \"%1\" tem o campo \"%2\" com um conjunto de dados "
                                          "aninhado (nested), que não é suportado.")
                               .arg(source_, name));
        FieldDef field;
        field.name = name;
        const auto type = datapacket::fieldTypeOf(kind, attrs.value(QLatin1String("SUBTYPE")), field.subtype);
        if (!type)
            throw AppError(QStringLiteral("O documento \"%1\" tem o campo \"%2\" do tipo \"%3\", que não é suportado.")
                               .arg(source_, name, kind.toString()));
        field.type = *type;
        field.width = intAttribute(attrs, QLatin1String("WIDTH"), name);
        field.decimals = intAttribute(attrs, QLatin1String("DECIMALS"), name);
        field.required = attrs.value(QLatin1String("required")).compare(u"true", Qt::CaseInsensitive) == 0;
        // Both keys must be unique: a repeated attrname would make ROW attributes ambiguous, and a
        // fieldname may collide with another field's name.
        if (attrColumns_.contains(attrName) || table_.hasField(name))
            failStructure(QStringLiteral("o campo \"%1\" aparece duas vezes").arg(name));
        // The new field's column is the count before addField, which keeps attrColumns_ and
        // attrNames_ indexed by column.
        attrColumns_.insert(attrName, table_.fieldCount());
        attrNames_.append(attrName);
        table_.addField(field);
        // Skips any child elements of FIELD.
        xml_.skipCurrentElement();
    }

    void readParams()
    {
        // Starts from the params already held, so a second PARAMS element adds to the first.
        QList<QPair<QString, QString>> params = table_.params();
        for (const QXmlStreamAttribute& a : xml_.attributes()) {
            if (a.name() == u"CHANGE_LOG") {
                readChangeLog(a.value());
            } else if (a.name() != u"DATASET_DELTA") {
                params.append({a.name().toString(), a.value().toString()});
            }
        }
        table_.setParams(params);
        xml_.skipCurrentElement();
    }

    void readChangeLog(QStringView text)
    {
        hasChangeLog_ = true;
        // The log is a flat list of numbers taken three at a time as row, origin and state: "3 1
        // 8" says physical row 3 is a version of row 1, with state 8.
        for (QStringView part : text.split(u' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = part.toInt(&ok);
            if (!ok || n < 0)
                failStructure(QStringLiteral("CHANGE_LOG inválido"));
            changeLog_.append(n);
        }
        if (changeLog_.size() % 3 != 0)
            failStructure(QStringLiteral("CHANGE_LOG inválido"));
    }

    void readRows()
    {
        const int fields = table_.fieldCount();
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"ROW") {
                xml_.skipCurrentElement();
                continue;
            }
            // Every column starts absent; only the attributes found below set a value and a bit.
            PhysicalRow row{MemTable::Row(fields), QBitArray(fields), 0};
            // number counts only ROW elements, from 1, the same numbering that CHANGE_LOG entries
            // and the messages use.
            const int number = int(physical_.size()) + 1;
            int expected = 0;   // attributes mostly come in field order
            for (const QXmlStreamAttribute& a : xml_.attributes()) {
                if (a.name() == u"RowState") {
                    bool ok = false;
                    row.state = a.value().toInt(&ok);
                    if (!ok)
                        failStructure(QStringLiteral("RowState inválido no registro %1").arg(number));
                    continue;
                }
                // Searching forward from the column after the last match finds attributes in field
                // order at once; the hash covers any other order.
                int column = -1;
                for (int c = expected; c < fields && column < 0; ++c)
                    if (a.name() == attrNames_[c])
                        column = c;
                if (column < 0)
                    column = attrColumns_.value(a.name().toString(), -1);
                // An attribute that names no field is ignored.
                if (column < 0)
                    continue;
                expected = column + 1;
                const FieldDef& field = table_.field(column);
                std::optional<QVariant> value = datapacket::decodeValue(field, a.value());
                if (!value)
                    throw AppError(QStringLiteral("O documento \"%1\" tem um valor inválido no campo \"%2\" do "
                                                  "registro %3: \"%4\".")
                                       .arg(source_, field.name)
                                       .arg(number)
                                       .arg(shownValue(a.value())));
                row.values[column] = std::move(*value);
                row.present.setBit(column);
            }
            physical_.append(std::move(row));
            xml_.skipCurrentElement();
        }
        checkXml();
    }

    // The rows as the dataset shows them: each unchanged or inserted row in its place,
    // carrying the values of its latest version; deleted rows left out.
    void assembleRows()
    {
        const int n = int(physical_.size());
        // next links each physical row to its following version, or holds -1; a row marked in
        // isVersion is shown only through the row it changes.
        QList<int> next(n, -1);
        QList<bool> isVersion(n, false);
        QList<bool> deleted(n, false);
        for (int i = 0; i < n; ++i)
            deleted[i] = (physical_[i].state & (kDeleted | kUnused)) != 0;

        if (hasChangeLog_) {
            for (qsizetype k = 0; k + 2 < changeLog_.size(); k += 3) {
                const int row = changeLog_[k];
                const int origin = changeLog_[k + 1];
                const int state = changeLog_[k + 2];
                // Row numbers start at 1; origin 0 means the row has no earlier version, and a row
                // cannot be its own origin.
                if (row < 1 || row > n || origin > n || origin == row)
                    failStructure(QStringLiteral("CHANGE_LOG refere-se a um registro que não existe"));
                if (state & kDeleted)
                    deleted[row - 1] = true;
                if (origin > 0) {
                    next[origin - 1] = row - 1;
                    isVersion[row - 1] = true;
                }
            }
        } else {
            for (int i = 0; i < n; ++i) {
                if (!(physical_[i].state & kModified))
                    continue;
                // Without a log, a modified row is taken as the version of the nearest earlier
                // original that has no version yet and is not a version itself: RowState 1
                // followed by 8 makes the second row the new values of the first.
                for (int j = i - 1; j >= 0; --j) {
                    if ((physical_[j].state & kOriginal) && next[j] < 0 && !isVersion[j]) {
                        next[j] = i;
                        isVersion[i] = true;
                        break;
                    }
                }
            }
        }

        table_.reserveRows(n);
        for (int i = 0; i < n; ++i) {
            if (isVersion[i])
                continue;
            // Starts from the first version and overlays each later version's present columns in
            // chain order, so the latest given value of each column wins.
            MemTable::Row values = physical_[i].values;
            bool gone = deleted[i];
            int steps = 0;
            // A chain without a loop has at most n-1 links, so steps passing n means the next
            // links loop.
            for (int k = next[i]; k >= 0 && steps <= n; k = next[k], ++steps) {
                // A deletion anywhere in the chain removes the row.
                gone = gone || deleted[k];
                const PhysicalRow& version = physical_[k];
                for (int c = 0; c < values.size(); ++c)
                    if (version.present.testBit(c))
                        values[c] = version.values[c];
            }
            if (steps > n)
                failStructure(QStringLiteral("CHANGE_LOG circular"));
            if (!gone)
                table_.appendHeldRow(std::move(values));
        }
    }

    QXmlStreamReader xml_;
    QString source_;
    MemTable table_;
    QHash<QString, int> attrColumns_;
    QStringList attrNames_;   // by column
    QList<PhysicalRow> physical_;
    QList<int> changeLog_;
    // Set by any CHANGE_LOG, even an empty one, and that switches assembleRows from pairing by
    // RowState to the log.
    bool hasChangeLog_ = false;
};

} // namespace

MemTable DataPacket::read(const QByteArray& bytes, const QString& sourceName)
{
    // decodeXmlDocument turns the bytes into text before the parse; sourceName names both the
    // errors and the table.
    return PacketReader(decodeXmlDocument(bytes, sourceName), sourceName).run();
}

MemTable DataPacket::readFile(const QString& path)
{
    // Messages and the table name use the path with native separators.
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.exists())
        throw AppError(QStringLiteral("Arquivo \"%1\" não encontrado.").arg(shown));
    // Opening a FIFO would wait for a writer, and a device may never end.
    if (isSpecialFile(path))
        throw AppError(QStringLiteral("O arquivo \"%1\" não pode ser lido: é %2, não um documento.")
                           .arg(shown, specialFileKind(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2.").arg(shown, file.errorString()));
    const QByteArray bytes = file.readAll();
    // The error is checked after readAll, so a partly read file is not taken as a whole document.
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(shown, file.errorString()));
    return read(bytes, shown);
}

} // namespace tcezq
