// Writing a data packet: MemTable -> UTF-8 XML document.
#include "platform/DataPacket.h"

#include "platform/AppError.h"
#include "platform/DataPacketFormat.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamWriter>

namespace tcezq {
namespace {

// Characters an XML 1.0 document can carry (escaped where needed).
bool fitsXml(const QString& text)
{
    // Works on UTF-16 code units. Control characters below 0x20 other than tab, LF and CR are
    // refused, as are the noncharacters U+FFFE and U+FFFF.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

bool isNameStart(QChar c)
{
    // There is no ':' here, so a namespace-prefixed name is never accepted as a name.
    return c == u'_' || c.isLetter();
}

bool isXmlName(const QString& name)
{
    if (name.isEmpty() || !isNameStart(name[0]))
        return false;
    for (QChar c : name)
        if (!(isNameStart(c) || c.isDigit() || c == u'.' || c == u'-'))
            return false;
    return true;
}

// The ROW attribute of each field: its name, or (for a name XML can't use as an
// attribute) a made-up one, the real name then going in "fieldname".
QStringList attributeNames(const MemTable& table)
{
    // "RowState" and every valid field name are reserved before any name is made up. A generated
    // name therefore never clashes with a real field name that comes later. Example: fields "a b"
    // and "a_b" give "a_b_1" for the first field and "a_b" for the second.
    QSet<QString> used;
    used.insert(QStringLiteral("RowState"));
    for (const FieldDef& f : table.fields())
        if (isXmlName(f.name))
            used.insert(f.name);
    QStringList out;
    for (const FieldDef& f : table.fields()) {
        // A field really called "RowState" is renamed like an invalid name, to "RowState_1", and
        // its real name goes in "fieldname".
        if (isXmlName(f.name) && f.name != u"RowState") {
            out.append(f.name);
            continue;
        }
        QString base;
        for (QChar c : f.name)
            base.append((isNameStart(c) || c.isDigit() || c == u'.' || c == u'-') ? c : QChar(u'_'));
        // A name whose first character cannot start a name gets '_' in front, so "1x" gives "_1x".
        // An empty name gives "_".
        if (base.isEmpty() || !isNameStart(base[0]))
            base.prepend(u'_');
        QString candidate = base;
        for (int n = 1; used.contains(candidate); ++n)
            candidate = base + u'_' + QString::number(n);
        used.insert(candidate);
        out.append(candidate);
    }
    return out;
}

// Rows are counted from 1 in the message. It throws, so one bad value stops the whole document.
[[noreturn]] void failValue(const MemTable& table, int column, int row, const QString& why)
{
    throw AppError(QStringLiteral("O campo \"%1\" do registro %2 %3.")
                       .arg(table.field(column).name)
                       .arg(row + 1)
                       .arg(why));
}

} // namespace

QByteArray DataPacket::write(const MemTable& table)
{
    // Checked before any output because a field name can end up as the "fieldname" attribute
    // value. One unwritable name fails the whole write.
    for (const FieldDef& f : table.fields())
        if (!fitsXml(f.name))
            throw AppError(QStringLiteral("O nome do campo \"%1\" tem um caractere que não pode ser gravado.").arg(f.name));
    const QStringList attrs = attributeNames(table);

    // The document is built in the byte array through the QBuffer and returned only after
    // writeEndDocument.
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (int c = 0; c < table.fieldCount(); ++c) {
        const FieldDef& f = table.field(c);
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        // "fieldname" appears only when the attribute name was made up, so a reader can map the
        // attribute back to the real name.
        if (attrs[c] != f.name)
            xml.writeAttribute(QStringLiteral("fieldname"), f.name);
        xml.writeAttribute(QStringLiteral("attrname"), attrs[c]);
        xml.writeAttribute(QStringLiteral("fieldtype"), datapacket::fieldTypeName(f.type));
        if (f.required)
            xml.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
        if (const QString sub = datapacket::subtypeOf(f); !sub.isEmpty())
            xml.writeAttribute(QStringLiteral("SUBTYPE"), sub);
        // DECIMALS is written for every Bcd/FmtBcd field, even when it is 0. WIDTH is written only
        // when it is positive.
        if (isDecimalType(f.type))
            xml.writeAttribute(QStringLiteral("DECIMALS"), QString::number(f.decimals));
        if (f.width > 0)
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.width));
    }
    xml.writeEndElement(); // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    // Params whose name is not an XML name, or whose value cannot be written, are left out without
    // an error, unlike field values.
    for (const auto& [name, value] : table.params())
        if (isXmlName(name) && fitsXml(value))
            xml.writeAttribute(name, value);
    xml.writeEndElement(); // METADATA

    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (int r = 0; r < table.rowCount(); ++r) {
        xml.writeEmptyElement(QStringLiteral("ROW"));
        for (int c = 0; c < table.fieldCount(); ++c) {
            const QVariant& v = table.value(r, c);
            // An invalid QVariant is NULL, and it is written as a missing attribute on that ROW.
            if (!v.isValid())
                continue;
            const std::optional<QString> text = datapacket::encodeValue(table.field(c), v);
            if (!text)
                failValue(table, c, r, QStringLiteral("tem texto com caracteres fora de Windows-1252"));
            // The encoded text is checked again, because encodeValue can return text XML cannot
            // carry.
            if (!fitsXml(*text))
                failValue(table, c, r, QStringLiteral("tem um caractere que não pode ser gravado"));
            xml.writeAttribute(attrs[c], *text);
        }
    }
    xml.writeEndElement(); // ROWDATA
    xml.writeEndElement(); // DATAPACKET
    xml.writeEndDocument();
    return out;
}

void DataPacket::writeFile(const MemTable& table, const QString& path)
{
    // The whole document is encoded before the file is opened, so a bad value throws without
    // touching the target. QSaveFile replaces the target only on commit, so a failed write keeps
    // the old file.
    const QByteArray bytes = write(table);
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(shown, file.errorString()));
    // A short write and a failed commit are both reported with the file's error text.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(shown, file.errorString()));
}

} // namespace tcezq
