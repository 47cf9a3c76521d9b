/*
 * Tells whether the bytes of one field fit its FieldKind, returning a Portuguese message or an
 * empty string. Small byte tests back each kind: digits, blanks, control characters, and real
 * calendar dates and times. Year and Bimester fields are also compared with the period read from
 * the file name when it carries one. quoted renders content for messages with control bytes shown
 * as "?".
 */
#include "layout/FieldCheck.h"

#include "platform/Win1252.h"

#include <QDate>
#include <QTime>

namespace tcezq::layout {

namespace {

// Empty is not digits, so an empty Digits or Money field fails, and a date part cannot be empty.
bool allDigits(const QByteArray& s)
{
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Empty counts as blanks. DateOrBlank adds its own width test for that reason.
bool allBlanks(const QByteArray& s)
{
    for (char c : s)
        if (c != ' ')
            return false;
    return true;
}

// The 1-based position of the first control character, 0 when none.
int controlAt(const QByteArray& s)
{
    for (int i = 0; i < s.size(); ++i) {
        // The unsigned cast keeps bytes 0x80 and above, Windows-1252 accented letters, from
        // reading as negative and being taken for control characters.
        const auto c = static_cast<unsigned char>(s.at(i));
        if (c < 0x20 || c == 0x7f)
            return i + 1;
    }
    return 0;
}

// The shape is tested first and then the calendar: "31/02/2014" has the right shape but QDate
// rejects it, and "1/02/2014" fails on size.
bool isDate(const QByteArray& s)
{
    if (s.size() != 10 || s.at(2) != '/' || s.at(5) != '/')
        return false;
    const QByteArray d = s.mid(0, 2), m = s.mid(3, 2), y = s.mid(6, 4);
    if (!allDigits(d) || !allDigits(m) || !allDigits(y))
        return false;
    return QDate(y.toInt(), m.toInt(), d.toInt()).isValid();
}

// "23:59:59" passes; "24:00:00" has the shape but is not a valid QTime.
bool isTime(const QByteArray& s)
{
    if (s.size() != 8 || s.at(2) != ':' || s.at(5) != ':')
        return false;
    const QByteArray h = s.mid(0, 2), n = s.mid(3, 2), sec = s.mid(6, 2);
    if (!allDigits(h) || !allDigits(n) || !allDigits(sec))
        return false;
    return QTime(h.toInt(), n.toInt(), sec.toInt()).isValid();
}

QString listOf(const QStringList& values)
{
    QStringList shown;
    for (const QString& v : values)
        shown << QLatin1Char('"') + v + QLatin1Char('"');
    return shown.join(QStringLiteral(", "));
}

} // namespace

QString quoted(const QByteArray& content)
{
    // The content is copied, so the caller's bytes keep their control characters.
    QByteArray clean = content;
    for (char& c : clean) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    return QLatin1Char('"') + fromWin1252(clean) + QLatin1Char('"');
}

QString fieldProblem(const LayoutField& field, const QByteArray& content, const NamePeriod& period)
{
    // The field as a message shows it, made only for a field out of its layout: most
    // fields of a long file are in order.
    const auto q = [&content] { return quoted(content); };
    switch (field.kind) {
    case FieldKind::Literal:
        if (content != field.values.toLatin1())
            return QStringLiteral("%1 onde o leiaute pede \"%2\"").arg(q(), field.values);
        return {};
    case FieldKind::Choice: {
        const QStringList values = field.values.split(QLatin1Char('|'));
        // The comparison is exact after decoding, so a padded "A " does not match a value "A".
        if (!values.contains(fromWin1252(content)))
            return QStringLiteral("%1 não é um dos valores do campo (%2)").arg(q(), listOf(values));
        return {};
    }
    case FieldKind::Text:
        if (const int at = controlAt(content))
            return QStringLiteral("caractere de controle na posição %1 do campo").arg(at);
        return {};
    case FieldKind::Blanks:
        if (!allBlanks(content))
            return QStringLiteral("%1 onde o leiaute pede brancos").arg(q());
        return {};
    case FieldKind::Digits:
    // Only the characters are checked here; the number itself is compared with the line count in
    // checkNumbering.
    case FieldKind::Sequence:
    case FieldKind::Count:
        if (!allDigits(content))
            return QStringLiteral("%1 não é um número (só dígitos)").arg(q());
        return {};
    case FieldKind::Money:
        // A lone "-" leaves an empty rest and fails; "-00123" passes.
        if (!allDigits(content.startsWith('-') ? content.mid(1) : content))
            return QStringLiteral("%1 não é um valor em centavos (dígitos, com \"-\" opcional no início)").arg(q());
        return {};
    case FieldKind::Date:
        if (!isDate(content))
            return QStringLiteral("%1 não é uma data dd/mm/aaaa válida").arg(q());
        return {};
    case FieldKind::DateOrBlank:
        // Ten blanks pass; a shorter run of blanks does not.
        if (!isDate(content) && !(content.size() == 10 && allBlanks(content)))
            return QStringLiteral("%1 não é uma data dd/mm/aaaa válida nem brancos").arg(q());
        return {};
    case FieldKind::Time:
        if (!isTime(content))
            return QStringLiteral("%1 não é uma hora hh:mm:ss válida").arg(q());
        return {};
    case FieldKind::Year:
        if (content.size() != 4 || !allDigits(content))
            return QStringLiteral("%1 não é um ano").arg(q());
        // Only the last two digits are compared: "2014" against aa "14" passes.
        if (!period.aa.isEmpty() && content.right(2) != period.aa.toLatin1())
            return QStringLiteral("o ano %1 não é o do nome do arquivo (%2)").arg(q(), period.aa);
        return {};
    case FieldKind::Bimester:
        // Byte comparison after the size and digit checks: "00" and "07" fall outside "01" to
        // "06".
        if (content.size() != 2 || !allDigits(content) || content < "01" || content > "06")
            return QStringLiteral("%1 não é um bimestre (01 a 06)").arg(q());
        if (!period.bim.isEmpty() && content != period.bim.toLatin1())
            return QStringLiteral("o bimestre %1 não é o do nome do arquivo (%2)").arg(q(), period.bim);
        return {};
    }
    // Reached only for a kind value with no case above, which then passes unchecked.
    return {};
}

} // namespace tcezq::layout
