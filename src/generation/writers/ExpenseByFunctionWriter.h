#pragma once
// The expense-by-function file (court Annex 02, DPFBBAAS): one line per function and
// sub-function of government, split into ordinary expense and intra-budgetary expense
// (application modality 91), with the appropriations, the amounts committed and
// liquidated in the bimester and in the year so far, and the unprocessed carried-over
// commitments. Carried-over commitments count under the function, sub-function and
// modality they had when issued. The file has no data checks and no error log.
#include "generation/Writer.h"

namespace tcezq {

class ExpenseByFunctionWriter : public Writer {
public:
    // The statements the writer sends; the per-line ones with sample values.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("DESPFUNC"); }
    int headerBlanks() const override { return 10; }
    int trailerBlanks() const override { return 149; }
};

} // namespace tcezq
