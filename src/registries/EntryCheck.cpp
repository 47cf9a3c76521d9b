/*
 * Turns text typed in the maintenance windows into the form that is stored, or nullopt when the
 * text is refused. Also builds the warnings that report a refusal. Most messages share one shape,
 * made by invalid: what went wrong, the field, the typed text in quotes, then a carriage return
 * and a hint. The tax number question and the court organ code message are built separately.
 */
#include "registries/EntryCheck.h"

#include "platform/CnpjCpf.h"

#include <QRegularExpression>

namespace tcezq {

namespace {

// A carriage return separates a message's first line from its hint.
const QChar CR = QLatin1Char('\r');

bool allDigits(const QString& text)
{
    // Empty text counts as not all digits, so every check that uses allDigits refuses it.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString quoted(const QString& typed)
{
    return QLatin1Char('"') + typed + QLatin1Char('"');
}

QString invalid(const QString& what, const QString& field, const QString& typed, const QString& hint)
{
    // invalid("Mês inválido", "Mês", "13", hint) gives Mês inválido no campo Mês: "13". followed
    // by the carriage return and the hint.
    return what + QStringLiteral(" no campo ") + field + QStringLiteral(": ") + quoted(typed) + QLatin1Char('.') + CR
        + hint;
}

} // namespace

std::optional<QString> parseAmount(const QString& typed)
{
    QString text = typed.trimmed();
    QString sign;
    // The sign is set aside and put back on the result, so "--5" fails both patterns.
    if (text.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        text = text.mid(1);
    }
    // The Brazilian pattern is tried first, so "1.234" means a thousand two hundred thirty-four.
    // "12.5" and "123.45" fail it, because their point is not followed by three digits, and fall
    // to the decimal-point pattern.
    static const QRegularExpression brazilian(QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d{1,2}))?$"));
    static const QRegularExpression point(QStringLiteral("^(\\d+)\\.(\\d{1,2})$"));
    QString whole;
    QString cents;
    if (const auto m = brazilian.match(text); m.hasMatch()) {
        whole = m.captured(1).remove(QLatin1Char('.'));
        cents = m.captured(2);
    } else if (const auto p = point.match(text); p.hasMatch()) {
        whole = p.captured(1);
        cents = p.captured(2);
    } else {
        return std::nullopt;
    }
    // Leading zeros are dropped but one digit stays: "007" becomes "7" and "000" becomes "0".
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // The thirteen-digit limit is counted after the leading zeros are dropped.
    if (whole.size() > 13)
        return std::nullopt;
    // A single decimal is padded, so "-15,5" gives "-15.50"; no decimals give "00".
    cents = cents.leftJustified(2, QLatin1Char('0'));
    // "-0,00" gives "0.00", never a negative zero.
    if (whole == QLatin1String("0") && cents == QLatin1String("00"))
        sign.clear();
    return sign + whole + QLatin1Char('.') + cents;
}

std::optional<QString> parseMonth(const QString& typed)
{
    const QString text = typed.trimmed();
    // "7" gives "07". "007" is refused by its length, and "13" and "0" by the range.
    if (!allDigits(text) || text.size() > 2)
        return std::nullopt;
    const int month = text.toInt();
    if (month < 1 || month > 12)
        return std::nullopt;
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

std::optional<QString> parseYear(const QString& typed)
{
    const QString text = typed.trimmed();
    // "0000" is refused; "0999" is accepted.
    if (!allDigits(text) || text.size() != 4 || text.toInt() == 0)
        return std::nullopt;
    return text;
}

std::optional<QString> parseWholeNumber(const QString& typed, int maxDigits)
{
    const QString text = typed.trimmed();
    // A maxDigits of zero or less sets no limit.
    if (!allDigits(text) || (maxDigits > 0 && text.size() > maxDigits))
        return std::nullopt;
    return text;
}

std::optional<QDate> parseDate(const QString& typed)
{
    const QDate d = QDate::fromString(typed.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool isCourtOrganCode(const QString& typed)
{
    // The text is not trimmed here, so " 12" is refused while "0000" is accepted.
    return allDigits(typed) && typed.size() <= 4;
}

TaxNumberCheck checkTaxNumber(const QString& typed)
{
    const QString text = typed.trimmed();
    // The length picks the check: 14 digits are checked as a CNPJ and 11 as a CPF.
    if (!allDigits(text) || (text.size() != 14 && text.size() != 11))
        return TaxNumberCheck::Malformed;
    const bool valid = text.size() == 14 ? isValidCnpj(text) : isValidCpf(text);
    return valid ? TaxNumberCheck::Valid : TaxNumberCheck::WrongCheckDigit;
}

QString invalidAmountMessage(const QString& field, const QString& typed)
{
    return invalid(QStringLiteral("Valor inválido"), field, typed,
                   QStringLiteral("Informe o valor como 1.234,56 (no máximo duas casas decimais)."));
}

QString invalidMonthMessage(const QString& field, const QString& typed)
{
    return invalid(QStringLiteral("Mês inválido"), field, typed, QStringLiteral("Informe um mês de 1 a 12."));
}

QString invalidYearMessage(const QString& field, const QString& typed)
{
    return invalid(QStringLiteral("Ano inválido"), field, typed, QStringLiteral("Informe o ano com quatro dígitos."));
}

QString invalidWholeNumberMessage(const QString& field, const QString& typed)
{
    return invalid(QStringLiteral("Número inválido"), field, typed,
                   QStringLiteral("Informe somente dígitos, sem letras nem sinais."));
}

QString invalidDateMessage(const QString& field, const QString& typed)
{
    return invalid(QStringLiteral("Data inválida"), field, typed,
                   QStringLiteral("Informe uma data existente, como 31/12/2014."));
}

QString invalidTaxNumberMessage(const QString& field, const QString& typed)
{
    return invalid(QStringLiteral("CNPJ/CPF inválido"), field, typed,
                   QStringLiteral("Informe somente os dígitos: 14 para um CNPJ ou 11 para um CPF."));
}

QString taxNumberCheckDigitQuestion(const QString& field, const QString& typed)
{
    return QStringLiteral("O dígito verificador do campo ") + field + QStringLiteral(" (") + quoted(typed)
        + QStringLiteral(") não confere.") + CR + QStringLiteral("Confirma assim mesmo?");
}

QString invalidCourtOrganCodeMessage(const QString& rowName, const QString& typed)
{
    // Built apart from invalid because it names the row rather than a field.
    return QStringLiteral("Código inválido no campo Cód. TCE/ZQ de ") + rowName + QStringLiteral(": ") + quoted(typed)
        + QLatin1Char('.') + CR + QStringLiteral("Informe de 1 a 4 dígitos, o código do órgão no TCE/ZQ.");
}

} // namespace tcezq
