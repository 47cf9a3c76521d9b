#pragma once
// The expense-by-function file (DPFBBAAS) as the per-line queries write it: one amount query and one
// carried-over query for every line. Kept for the tests only, as the reference the
// one-pass writer must agree with byte for byte.
#include "generation/Writer.h"

namespace tcezq::reference {

class PerLineExpenseByFunctionWriter : public Writer {
public:
    // The statements the writer sends; the per-line ones with sample values.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("DESPFUNC"); }
    int headerBlanks() const override { return 10; }
    int trailerBlanks() const override { return 149; }
};

} // namespace tcezq::reference
