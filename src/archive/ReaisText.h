#pragma once
// Amounts in cents as a person reads them in reais: comma before the cents, a dot
// between thousands.
#include <QString>
#include <QtGlobal>

namespace tcezq::archive {

// "1.234,56", "-0,50", "0,00".
QString reaisText(qint64 cents);

// A difference, its sign always shown: "+12,34", "-0,50"; zero is "0,00".
QString signedReaisText(qint64 cents);

} // namespace tcezq::archive
