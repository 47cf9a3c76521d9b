#include "app/ValueRounding.h"

#include <QString>
#include <cmath>

namespace tcezq {

double roundTo(int decimals, double value)
{
    if (!std::isfinite(value))
        return value;
    constexpr int kPrecision = 18;
    if (decimals < 0)
        decimals = 0;
    // Digits before the decimal point decide how many decimals still fit in the
    // precision.
    const double magnitude = std::fabs(value);
    const int before = magnitude < 1.0 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    QString text;
    if (before > kPrecision)
        text = QString::number(value, 'e', kPrecision - 1);
    else
        text = QString::number(value, 'f', std::min(decimals, kPrecision - before));
    return text.toDouble();
}

} // namespace tcezq
