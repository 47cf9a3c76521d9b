/*
 * Table-driven checks of isValidCnpj and isValidCpf: each case picks one function through Kind and
 * gives a number as text and the expected verdict, and one parametrized test runs them all. The
 * cases set the rules: dots, slashes, dashes, blanks and a leading underscore around the digits
 * are accepted, while commas, letters, a wrong digit count, a number of the other kind and numbers
 * made of one repeated digit are refused.
 */
#include "platform/CnpjCpf.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

enum class Kind { Cnpj, Cpf };

struct TaxNumberCase {
    // Also the test's name suffix, so each must be unique and made only of letters, digits and
    // underscores.
    const char* name;
    Kind kind;
    const char* number;
    bool valid;
};

class TaxNumberCheck : public ::testing::TestWithParam<TaxNumberCase> {};

TEST_P(TaxNumberCheck, FollowsTheCheckDigitRule)
{
    const TaxNumberCase& c = GetParam();
    const QString number = QString::fromLatin1(c.number);
    // Kind picks the function, and the number text is taken from Latin-1 exactly as written.
    const bool valid = c.kind == Kind::Cnpj ? isValidCnpj(number) : isValidCpf(number);
    EXPECT_EQ(valid, c.valid) << c.number;
}

// In the zero cases the remainder is below 2: for 12345678909 the first nine digits weighted 10
// down to 2 sum to 210, 210 mod 11 is 1, so the first check digit is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxNumberCheck,
    ::testing::Values(
        // CNPJ
        TaxNumberCase{"cnpj_valid_digits", Kind::Cnpj, "11222333000181", true},
        TaxNumberCase{"cnpj_valid_other", Kind::Cnpj, "12345678000195", true},
        TaxNumberCase{"cnpj_valid_first_check_digit_zero", Kind::Cnpj, "11222338000104", true},
        TaxNumberCase{"cnpj_valid_another", Kind::Cnpj, "11444777000161", true},
        TaxNumberCase{"cnpj_punctuated", Kind::Cnpj, "11.222.333/0001-81", true},
        TaxNumberCase{"cnpj_padded_with_blanks", Kind::Cnpj, "11222333000181  ", true},
        TaxNumberCase{"cnpj_mask_underscores", Kind::Cnpj, "_11222333000181", true},
        TaxNumberCase{"cnpj_wrong_first_check_digit", Kind::Cnpj, "11222333000191", false},
        TaxNumberCase{"cnpj_wrong_second_check_digit", Kind::Cnpj, "11222333000182", false},
        TaxNumberCase{"cnpj_all_zeros", Kind::Cnpj, "00000000000000", false},
        TaxNumberCase{"cnpj_all_equal", Kind::Cnpj, "11111111111111", false},
        TaxNumberCase{"cnpj_thirteen_digits", Kind::Cnpj, "1122233300018", false},
        TaxNumberCase{"cnpj_fifteen_digits", Kind::Cnpj, "112223330001810", false},
        TaxNumberCase{"cnpj_cpf_number", Kind::Cnpj, "52998224725   ", false},
        TaxNumberCase{"cnpj_blank", Kind::Cnpj, "              ", false},
        TaxNumberCase{"cnpj_empty", Kind::Cnpj, "", false},
        TaxNumberCase{"cnpj_letter", Kind::Cnpj, "11222333000X81", false},
        TaxNumberCase{"cnpj_comma", Kind::Cnpj, "11,222,333000181", false},
        // CPF
        TaxNumberCase{"cpf_valid_digits", Kind::Cpf, "52998224725", true},
        TaxNumberCase{"cpf_valid_other", Kind::Cpf, "11144477735", true},
        TaxNumberCase{"cpf_valid_first_check_digit_zero", Kind::Cpf, "12345678909", true},
        TaxNumberCase{"cpf_valid_second_check_digit_zero", Kind::Cpf, "12345678810", true},
        TaxNumberCase{"cpf_punctuated", Kind::Cpf, "529.982.247-25", true},
        TaxNumberCase{"cpf_padded_to_fourteen", Kind::Cpf, "52998224725   ", true},
        TaxNumberCase{"cpf_leading_blanks", Kind::Cpf, "   52998224725", true},
        TaxNumberCase{"cpf_wrong_first_check_digit", Kind::Cpf, "52998224735", false},
        TaxNumberCase{"cpf_wrong_second_check_digit", Kind::Cpf, "52998224726", false},
        TaxNumberCase{"cpf_all_equal", Kind::Cpf, "11111111111", false},
        TaxNumberCase{"cpf_all_zeros", Kind::Cpf, "00000000000", false},
        TaxNumberCase{"cpf_fourteen_zeros", Kind::Cpf, "00000000000000", false},
        TaxNumberCase{"cpf_ten_digits", Kind::Cpf, "5299822472", false},
        TaxNumberCase{"cpf_cnpj_number", Kind::Cpf, "11222333000181", false},
        TaxNumberCase{"cpf_blank", Kind::Cpf, "              ", false},
        TaxNumberCase{"cpf_letter", Kind::Cpf, "5299822472A", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
