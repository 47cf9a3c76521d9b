/*
 * Turns the bytes of an XML document into text. A byte-order mark decides first, then the encoding
 * named in the <?xml ...?> declaration, and with neither, a UTF-8 validity scan picks UTF-8 or
 * Windows-1252. declaredEncoding reads the declaration, isWin1252Name sorts the name it finds,
 * firstInvalidUtf8 finds where UTF-8 breaks, and lineOf turns that offset into the line number the
 * error names.
 */
#include "platform/XmlDocumentText.h"

#include "platform/AppError.h"
#include "platform/Win1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace tcezq {
namespace {

// The encoding named by the document's declaration, or empty when there is none.
QString declaredEncoding(const QByteArray& bytes)
{
    // Only a declaration at byte 0 counts; anything before "<?xml", such as whitespace, means no
    // name is seen.
    if (!bytes.startsWith("<?xml"))
        return QString();
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return QString();
    // Group 1 catches the opening quote, and the backreference makes the same quote close the
    // value; group 2 is the name, so encoding = 'cp1252' gives cp1252.
    static const QRegularExpression re(QStringLiteral(R"(\sencoding\s*=\s*(["'])([^"']*)\1)"));
    // Each byte becomes one Latin-1 character, so the header reads whatever the document's real
    // encoding is.
    const auto m = re.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(2).trimmed() : QString();
}

bool isWin1252Name(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("windows-1252"), QStringLiteral("cp1252"),    QStringLiteral("x-cp1252"),
        QStringLiteral("iso-8859-1"),   QStringLiteral("iso8859-1"), QStringLiteral("iso_8859-1"),
        QStringLiteral("latin1"),       QStringLiteral("latin-1"),   QStringLiteral("l1"),
        QStringLiteral("us-ascii"),     QStringLiteral("ascii"),     QStringLiteral("ansi"),
    };
    // Compared lower-cased, so "ISO-8859-1" and "Windows-1252" match; the ISO-8859-1 and ASCII
    // names are decoded as Windows-1252 too.
    return names.contains(name.toLower());
}

int lineOf(const QByteArray& bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

} // namespace

// The lead byte gives the count of continuation bytes and the smallest code point that count may
// carry, so overlong forms, surrogates D800–DFFF and values above 10FFFF all fail at the lead
// byte's offset.
qsizetype firstInvalidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned int cp = 0;
        unsigned int min = 0;
        // C0 and C1 are refused as lead bytes because a two-byte form from them could only encode
        // values below 0x80.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            return i;
        }
        // A sequence cut short by the end of the data, or by a byte not of the form 10xxxxxx,
        // fails at its lead byte; E2 82 AC builds 2, then 0x82, then 0x20AC.
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // E0 80 80 builds 0, below the minimum 0x800, so it is refused as overlong.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

QString decodeXmlDocument(const QByteArray& bytes, const QString& sourceName)
{
    // Data starting with "<" never takes this branch and is left to the declaration rules below; a
    // stateless decoder reports bad bytes through hasError.
    if (const auto bom = QStringConverter::encodingForData(bytes); bom && !bytes.startsWith("<")) {
        QStringDecoder decoder(*bom, QStringDecoder::Flag::Stateless);
        QString text = decoder(bytes);
        if (decoder.hasError())
            throw AppError(QStringLiteral("O documento \"%1\" tem bytes inválidos para a sua codificação.")
                               .arg(sourceName));
        return text;
    }

    const QString declared = declaredEncoding(bytes);
    // Only "UTF-8" and "UTF8", in any case, count as UTF-8; any other name outside the
    // Windows-1252 list ends the read.
    const bool utf8Declared = declared.compare(u"UTF-8", Qt::CaseInsensitive) == 0
                           || declared.compare(u"UTF8", Qt::CaseInsensitive) == 0;
    if (!declared.isEmpty() && !utf8Declared && !isWin1252Name(declared))
        throw AppError(QStringLiteral("O documento \"%1\" usa a codificação \"%2\", que não é suportada.")
                           .arg(sourceName, declared));

    // A Windows-1252 name skips the UTF-8 scan, so bytes that happen to be valid UTF-8 are still
    // read one byte per character.
    if (isWin1252Name(declared))
        return fromWin1252(bytes);

    const qsizetype bad = firstInvalidUtf8(bytes);
    if (bad < 0)
        return QString::fromUtf8(bytes);
    // Bad UTF-8 under a UTF-8 declaration is an error naming its line; with no declaration the
    // same bytes fall back to Windows-1252.
    if (utf8Declared)
        throw AppError(QStringLiteral("O documento \"%1\" declara a codificação UTF-8, mas a linha %2 "
                                      "tem bytes que não são UTF-8.")
                           .arg(sourceName)
                           .arg(lineOf(bytes, bad)));
    return fromWin1252(bytes);
}

} // namespace tcezq
