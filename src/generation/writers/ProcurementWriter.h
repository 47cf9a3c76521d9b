#pragma once
// The procurement file (court Annex 13, LICBBAA; writer TXTLICBBAA): the procedures
// whose act is dated in the bimester, each followed by its participants with the
// items they won, its contracts signed in the bimester and their amendments; then the
// contracts by dispensation of procurement signed in the bimester, with theirs.
#include "generation/Writer.h"

namespace tcezq {

class ProcurementWriter : public Writer {
public:
    // The statements the writer sends.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("LICITACAO"); }
    int headerBlanks() const override { return 100; }
    int trailerBlanks() const override { return 239; }
};

} // namespace tcezq
