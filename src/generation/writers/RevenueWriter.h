#pragma once
// The revenue file (court Annex 01, RECBBAAS): the resource sources with revenue in
// the period, then one line per court revenue code and source with the forecasts and
// the revenue realised in the bimester and in the year so far.
#include "generation/Writer.h"

namespace tcezq {

class RevenueWriter : public Writer {
public:
    // The statements the writer sends, both deduction forms.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("RECEITA"); }
    int headerBlanks() const override { return 10; }
    int trailerBlanks() const override { return 149; }
};

} // namespace tcezq
