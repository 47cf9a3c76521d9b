#pragma once
// Rounding of an amount before it is stored in the court's database: the value
// written in fixed notation with the given decimals, at most 18 significant digits,
// and read back as a number.
namespace tcezq {

// roundTo(2, 1234.5678) is 1234.57; roundTo(2, 0.004) is 0. Digits beyond the 18th
// significant one are lost (a value with more than 16 digits before the point keeps
// fewer decimals). Halfway values go the way the fixed-notation formatting rounds them.
double roundTo(int decimals, double value);

} // namespace tcezq
