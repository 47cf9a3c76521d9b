/*
 * Builds the fixed-width fields of one record line. Every change made to an accounting value is
 * reported through the owning SubmissionFile's logProblem, tagged with the record name and the
 * sequence fixed at construction. The first constructor reads file.seq() at that moment, so the
 * object must exist before the line is written for the log to name the right line. Text fields all
 * pass through clean and amounts through moneyField or fitNumber. Any amount or number that cannot
 * fit is replaced by overflowField's 9s.
 */
#include "generation/LineFields.h"

#include "platform/AppError.h"
#include "generation/FieldRoutines.h"
#include "generation/SubmissionFile.h"

#include <utility>

namespace tcezq {

LineFields::LineFields(SubmissionFile& file, QString record)
    : file_(file), record_(std::move(record)), seq_(file.seq())
{
}

LineFields::LineFields(SubmissionFile& file, QString record, qint64 sequence)
    : file_(file), record_(std::move(record)), seq_(sequence)
{
}

void LineFields::log(const QString& field, int code)
{
    file_.logProblem(record_, seq_, QString(), field, code);
}

// Makes one log entry per call, however many characters changed. A CR LF pair becomes a single
// blank ("a\r\nb" gives "a b"), while a lone CR, LF or other control character becomes one blank
// each. The "#$D#$A" marker is dropped without a log entry of its own.
QString LineFields::clean(const QString& value, const QString& name)
{
    QString s = value;
    // The accounting system's own encoding of a line break inside a memo.
    s.remove(QStringLiteral("#$D#$A"));
    bool control = s.contains(QStringLiteral("\r\n"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u < 32 || u == 127) {
            c = QLatin1Char(' ');
            control = true;
        }
    }
    if (control)
        log(name + QStringLiteral(" COM CARACTERE DE CONTROLE"));
    return s;
}

// Width counts the UTF-16 units of the cleaned text. With width 5, "ABCDEFG" becomes "ABCDE" with
// a log line, and "AB" becomes "AB" plus three blanks.
QString LineFields::text(const QString& value, const QString& name, int width)
{
    QString s = clean(value, name);
    if (s.size() > width) {
        log(name + QStringLiteral(" COM MAIS DE ") + QString::number(width) + QStringLiteral(" CARACTERES"));
        s.truncate(width);
    }
    return s + spaces(width - int(s.size()));
}

QString LineFields::leading(const QString& value, const QString& name, int width)
{
    QString s = clean(value, name).left(width);
    return s + spaces(width - int(s.size()));
}

QString LineFields::money(Money amount, const QString& name, int width)
{
    const QString field = moneyField(amount, width);
    // moneyField can return more than width characters. In that case the amount is logged and,
    // with width 4, a negative amount becomes "-999".
    if (field.size() <= width)
        return field;
    log(name + QStringLiteral(" FORA DO TAMANHO DO CAMPO"));
    return overflowField(amount.isNegative(), width);
}

QString LineFields::money(const MoneySum& sum, const QString& name, int width)
{
    if (const std::optional<Money> total = sum.total())
        return money(*total, name, width);
    log(name + QStringLiteral(" FORA DO TAMANHO DO CAMPO"));
    return overflowField(sum.isNegative(), width);
}

QString LineFields::money(const QVariant& value, const QString& name, int width)
{
    try {
        return money(Money::fromVariant(value), name, width);
    } catch (const AppError&) {
        log(name + QStringLiteral(" FORA DO TAMANHO DO CAMPO"));
        // The sign of an unreadable value is taken from a leading "-" in its text.
        return overflowField(value.toString().trimmed().startsWith(QLatin1Char('-')), width);
    }
}

QString LineFields::digits(const QString& value, const QString& name, int width)
{
    const QString field = fitNumber(clean(value, name), width);
    if (field.size() <= width)
        return field;
    log(name + QStringLiteral(" FORA DO TAMANHO DO CAMPO"));
    return overflowField(field.startsWith(QLatin1Char('-')), width);
}

QString LineFields::code(const QString& value, const QString& name, int width)
{
    // A value of only blanks counts as empty. A non-blank value goes to text() untrimmed, so any
    // blanks around it take up width.
    if (value.trimmed().isEmpty()) {
        log(name, 1);
        return spaces(width);
    }
    return text(value, name, width);
}

QString LineFields::choice(const QString& value, const QString& name, int width,
                           std::initializer_list<const char*> allowed)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        log(name, 1);
        return spaces(width);
    }
    for (const char* a : allowed)
        if (trimmed == QLatin1String(a))
            return trimmed;
    log(name + QStringLiteral(" COM VALOR INVÁLIDO"));
    return spaces(width);
}

QString fieldsInOrder(std::initializer_list<QString> fields)
{
    QString line;
    for (const QString& field : fields)
        line += field;
    return line;
}

// Width 5 gives "-9999" for a negative amount and "99999" otherwise; width 1 negative gives just
// "-".
QString overflowField(bool negative, int width)
{
    if (width <= 0)
        return QString();
    return negative ? QLatin1Char('-') + QString(width - 1, QLatin1Char('9')) : QString(width, QLatin1Char('9'));
}

} // namespace tcezq
