#pragma once
// Check-digit validation of Brazilian tax numbers: CNPJ (companies, 14 digits) and CPF
// (persons, 11 digits), as the commitment file checks a supplier's number.
//
// A number is valid when it holds no character other than digits, blanks, "-", ".",
// "/" and "_" (so "12.345.678/0001-95", a 14-wide field padded with blanks and an
// edit-mask text all work), has exactly 14 (CNPJ) or 11 (CPF) digits, its digits are
// not all the same, and both check digits are right. "00000000000000" and a blank
// number are therefore invalid.
#include <QString>

namespace tcezq {

bool isValidCnpj(const QString& number);
bool isValidCpf(const QString& number);

} // namespace tcezq
