#include "platform/CnpjCpf.h"

#include <QList>

namespace tcezq {
namespace {

// The digits of number, or an empty list when it holds a character that does not
// belong in a tax number.
QList<int> digitsOf(const QString& number)
{
    QList<int> digits;
    for (QChar c : number) {
        if (c >= u'0' && c <= u'9')
            digits.append(c.unicode() - u'0');
        else if (c != u' ' && c != u'-' && c != u'.' && c != u'/' && c != u'_')
            return {};
    }
    return digits;
}

bool allSame(const QList<int>& digits)
{
    for (int d : digits)
        if (d != digits.front())
            return false;
    return true;
}

// Modulus-11 check digit of the first count digits, weighted from the right by
// 2, 3, ... up to maxWeight and then again from 2.
int checkDigit(const QList<int>& digits, int count, int maxWeight)
{
    int sum = 0;
    int weight = 2;
    for (int i = count - 1; i >= 0; --i) {
        sum += digits[i] * weight;
        weight = weight == maxWeight ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

bool isValid(const QString& number, int length, int maxWeight)
{
    const QList<int> digits = digitsOf(number);
    if (digits.size() != length || allSame(digits))
        return false;
    return checkDigit(digits, length - 2, maxWeight) == digits[length - 2]
        && checkDigit(digits, length - 1, maxWeight) == digits[length - 1];
}

} // namespace

bool isValidCnpj(const QString& number)
{
    return isValid(number, 14, 9);
}

bool isValidCpf(const QString& number)
{
    return isValid(number, 11, 11);
}

} // namespace tcezq
