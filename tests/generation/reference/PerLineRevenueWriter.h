#pragma once
// The revenue file (RECBBAAS) as the per-group queries write it: the forecasts and the
// year's revenue of each deduction line asked for one court code and source at a
// time. Kept for the tests only, as the reference the one-pass writer must agree with
// byte for byte.
#include "generation/Writer.h"

namespace tcezq::reference {

class PerLineRevenueWriter : public Writer {
public:
    // The statements the writer sends, both deduction forms.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("RECEITA"); }
    int headerBlanks() const override { return 10; }
    int trailerBlanks() const override { return 149; }
};

} // namespace tcezq::reference
