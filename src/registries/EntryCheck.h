#pragma once
// What a person may type into the fields of the maintenance windows, checked before
// anything is saved. Pure functions: each gives the value as it is stored, or nothing
// when the text is not acceptable; the messages name the field and show what was
// typed, so nothing typed is lost or silently changed.
//
// Amounts take the Brazilian form: "1.234,56", "1234,56", "1.234" (a thousand two
// hundred and thirty-four), "-15,5". A plain decimal point is accepted only where it
// cannot be read as a thousands separator: one point followed by one or two digits
// ("1234.56", "12.5"). At most two decimals (the columns keep cents) and thirteen
// digits before them; anything else ("abc", "12x", "1,234.56", "1,234") is refused.
#include <QDate>
#include <QString>
#include <optional>

namespace tcezq {

// "1234.56": the amount with a decimal point and two decimals, as bound to a NUMERIC.
std::optional<QString> parseAmount(const QString& typed);
// "01" to "12" for a month typed with one or two digits.
std::optional<QString> parseMonth(const QString& typed);
// Four digits.
std::optional<QString> parseYear(const QString& typed);
// Digits only (no sign, no blanks), at most maxDigits of them (0: any number).
std::optional<QString> parseWholeNumber(const QString& typed, int maxDigits = 0);
// A real date written dd/MM/yyyy.
std::optional<QDate> parseDate(const QString& typed);

// The court's code of an entity or fund: one to four digits (the four places of the
// submission header).
bool isCourtOrganCode(const QString& typed);

enum class TaxNumberCheck {
    Valid,             // 14 digits (CNPJ) or 11 (CPF) with their check digits right
    WrongCheckDigit,   // the right number of digits, check digits not right
    Malformed          // anything but 11 or 14 digits
};
TaxNumberCheck checkTaxNumber(const QString& typed);

// Messages (title "Atenção", warning icon). field is the label shown on screen.
QString invalidAmountMessage(const QString& field, const QString& typed);
QString invalidMonthMessage(const QString& field, const QString& typed);
QString invalidYearMessage(const QString& field, const QString& typed);
QString invalidWholeNumberMessage(const QString& field, const QString& typed);
QString invalidDateMessage(const QString& field, const QString& typed);
QString invalidTaxNumberMessage(const QString& field, const QString& typed);
// The question asked for a tax number whose check digits are wrong.
QString taxNumberCheckDigitQuestion(const QString& field, const QString& typed);
// A court organ code of the row named rowName.
QString invalidCourtOrganCodeMessage(const QString& rowName, const QString& typed);

} // namespace tcezq
