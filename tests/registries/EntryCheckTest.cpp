// What may be typed into the maintenance windows' fields: amounts in the Brazilian
// form, months, years, whole numbers, dates, court organ codes, court revenue codes
// and CNPJ/CPF, each as a table of accepted and refused texts.
#include "QtPrinters.h"
#include "registries/CourtRevenues.h"
#include "registries/EntryCheck.h"
#include "schema/CourtCodeDocuments.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// One typed text and the normalised text expected from it.
struct Case {
    const char* typed;
    const char* stored;   // nullptr: refused
};

// For an accepted case, value_or turns a refusal into "<refused>", so the failure message is
// readable. The streamed text after EXPECT_FALSE is evaluated only when that expectation fails,
// which is when got holds a value, so got-> is reached only then.
template <typename Parse>
void expectTable(const std::vector<Case>& cases, Parse parse)
{
    for (const Case& c : cases) {
        const std::optional<QString> got = parse(QString::fromUtf8(c.typed));
        if (c.stored)
            EXPECT_EQ(got.value_or(QStringLiteral("<refused>")), QString::fromUtf8(c.stored)) << c.typed;
        else
            EXPECT_FALSE(got.has_value()) << c.typed << " gave " << got->toStdString();
    }
}

} // namespace

TEST(EntryCheck, AmountsInTheBrazilianForm)
{
    // Accepted amounts come back with a dot and two decimals. For example, "1.234,56" drops the
    // group dot and turns the comma into a point, giving 1234.56, and "1.234" is read as
    // thousands, giving 1234.00. A lone dot counts as decimal only when followed by one or two
    // digits, as in "12.5" and "1234.56". Thirteen integer digits pass, but "10000000000000", with
    // fourteen, is refused.
    expectTable(
        {
            {"1.234,56", "1234.56"}, {"1234,56", "1234.56"}, {"1234", "1234.00"}, {"1.234", "1234.00"},
            {"686.400,00", "686400.00"}, {"185000", "185000.00"}, {"0,5", "0.50"}, {"  12,30 ", "12.30"},
            {"-15,5", "-15.50"}, {"1.234.567,8", "1234567.80"}, {"007,10", "7.10"}, {"-0,00", "0.00"},
            // A plain decimal point only where it can't be a thousands separator.
            {"1234.56", "1234.56"}, {"12.5", "12.50"},
            {"9999999999999,99", "9999999999999.99"},
            // Refused: text, mixed forms, three decimals, misplaced groups, too large.
            {"abc", nullptr}, {"12x", nullptr}, {"", nullptr}, {"1,234.56", nullptr}, {"1,234", nullptr},
            {"12,345", nullptr}, {"1.23.456", nullptr}, {"12.3456", nullptr}, {"1.2345,00", nullptr},
            {",5", nullptr}, {"1 234,56", nullptr}, {"--1", nullptr}, {"10000000000000", nullptr},
            {"R$ 10,00", nullptr}, {"1e5", nullptr},
        },
        [](const QString& t) { return parseAmount(t); });
}

TEST(EntryCheck, MonthsYearsAndWholeNumbers)
{
    // Months 1 to 12 are trimmed and padded to two digits. Three-digit text is refused even when
    // its value is 12.
    expectTable({{"1", "01"}, {"01", "01"}, {"12", "12"}, {" 7 ", "07"}, {"13", nullptr}, {"0", nullptr},
                 {"00", nullptr}, {"-1", nullptr}, {"1a", nullptr}, {"012", nullptr}, {"", nullptr}},
                [](const QString& t) { return parseMonth(t); });
    // A year needs exactly four digits and may not be 0000.
    expectTable({{"2014", "2014"}, {"14", nullptr}, {"20X4", nullptr}, {"20145", nullptr}, {"0000", nullptr}},
                [](const QString& t) { return parseYear(t); });
    // With a limit of three digits, leading zeros are kept as typed ("007"), and a fourth digit, a
    // sign or a decimal point is refused.
    expectTable({{"123", "123"}, {"007", "007"}, {"1234", nullptr}, {"12x", nullptr}, {"-1", nullptr},
                 {"1.5", nullptr}, {"", nullptr}},
                [](const QString& t) { return parseWholeNumber(t, 3); });
}

TEST(EntryCheck, DatesMustExist)
{
    // Dates are read as dd/MM/yyyy and must exist, so 29 February passes in 2016 but not in 2014.
    EXPECT_EQ(parseDate("29/02/2016"), QDate(2016, 2, 29));
    EXPECT_EQ(parseDate("01/12/2014"), QDate(2014, 12, 1));
    // Also refused: day zero, month 13, trailing text and empty text.
    for (const char* bad : {"31/02/2014", "29/02/2014", "00/01/2014", "12/13/2014", "1/1/2014x", "", "abc"})
        EXPECT_FALSE(parseDate(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(EntryCheck, CourtOrganCodesHaveOneToFourDigits)
{
    // Only bare digits pass: no spaces, no sign and no more than four digits.
    for (const char* good : {"1", "0101", "123", "9999"})
        EXPECT_TRUE(isCourtOrganCode(QString::fromLatin1(good))) << good;
    for (const char* bad : {"AB12", "123456", "20X3", "12345", " 12", "12 ", "-1", ""})
        EXPECT_FALSE(isCourtOrganCode(QString::fromLatin1(bad))) << bad;
}

TEST(EntryCheck, TaxNumbers)
{
    // Fourteen digits are checked as a CNPJ and eleven as a CPF. A wrong check digit is told apart
    // from malformed text. A run of one repeated digit is expected to count as a wrong check
    // digit, and punctuation or any other length counts as malformed.
    const struct {
        const char* typed;
        TaxNumberCheck expected;
    } cases[] = {
        {"11222333000181", TaxNumberCheck::Valid},            // CNPJ
        {"11222333000180", TaxNumberCheck::WrongCheckDigit},
        {"11111111111111", TaxNumberCheck::WrongCheckDigit},   // digits all the same
        {"52998224725", TaxNumberCheck::Valid},               // CPF
        {"52998224726", TaxNumberCheck::WrongCheckDigit},
        {"ABCDEFGHIJKLMN", TaxNumberCheck::Malformed},
        {"11.222.333/0001-81", TaxNumberCheck::Malformed},     // digits only
        {"1122233300018", TaxNumberCheck::Malformed},          // 13 digits
        {"", TaxNumberCheck::Malformed},
    };
    // The enum is compared as int so that gtest can print it on failure.
    for (const auto& c : cases)
        EXPECT_EQ(int(checkTaxNumber(QString::fromLatin1(c.typed))), int(c.expected)) << c.typed;
}

TEST(EntryCheck, MessagesNameTheFieldAndWhatWasTyped)
{
    // Every message names the field label and quotes the typed text, then gives a hint after a \r
    // separator.
    EXPECT_EQ(invalidAmountMessage("Valor Fonte1", "abc"),
              "Valor inválido no campo Valor Fonte1: \"abc\".\rInforme o valor como 1.234,56 (no máximo duas casas "
              "decimais).");
    EXPECT_EQ(invalidMonthMessage("Mês", "13"), "Mês inválido no campo Mês: \"13\".\rInforme um mês de 1 a 12.");
    EXPECT_EQ(taxNumberCheckDigitQuestion("CNPJ", "11222333000180"),
              "O dígito verificador do campo CNPJ (\"11222333000180\") não confere.\rConfirma assim mesmo?");
    EXPECT_EQ(invalidCourtOrganCodeMessage("PREFEITURA", "AB12"),
              "Código inválido no campo Cód. TCE/ZQ de PREFEITURA: \"AB12\".\rInforme de 1 a 4 dígitos, o código "
              "do órgão no TCE/ZQ.");
}

TEST(EntryCheck, CourtRevenueCodesMustBeInTheCourtTable)
{
    QTemporaryDir tables;
    // One heading code and two codes that may receive movement.
    writeCourtRevenueTable(tables.path(), {{"11000000", "RECEITA TRIBUTÁRIA", false},
                                           {"11120200", "IPTU", true},
                                           {"95172101", "DEDUÇÃO", true}});
    const CourtRevenueCodes codes = CourtRevenueCodes::load(tables.path() + QStringLiteral("/"));
    using S = CourtRevenueCodes::Status;
    const struct {
        const char* code;
        S expected;
    } cases[] = {
        {"11120200", S::Valid}, {"95172101", S::Valid}, {"11000000", S::Heading}, {"1722ABC", S::Unknown},
        {"95ZZ2101", S::Unknown}, {"11120201", S::Unknown}, {"1112020", S::Unknown}, {"111202000", S::Unknown},
    };
    // Only a code listed in the table with its movement flag set is Valid. The heading code gives
    // Heading, and anything absent from the table, including seven- or nine-digit forms of a
    // listed code, gives Unknown.
    for (const auto& c : cases)
        EXPECT_EQ(int(codes.status(QString::fromLatin1(c.code))), int(c.expected)) << c.code;
}
