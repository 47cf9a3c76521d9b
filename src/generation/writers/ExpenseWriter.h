#pragma once
// The expense file (court Annex 01, DESBBAAS): the programs, actions and budget units
// of the expense budget, then one line per budget classification (nature, resource
// source, unit, function and sub-function, program, action) with the appropriations,
// the amounts committed and liquidated in the bimester and in the year so far, and
// the unprocessed carried-over commitments of the classification. Carried-over
// commitments count under the classification of the year they were issued in.
#include "generation/Writer.h"

namespace tcezq {

class ExpenseWriter : public Writer {
public:
    // The statements the writer sends; the per-classification ones with sample values.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("DESPESA"); }
    int headerBlanks() const override { return 10; }
    int trailerBlanks() const override { return 149; }
};

} // namespace tcezq
