#pragma once
// The procurement file (LICBBAA) as the per-key queries write it: the participants,
// items, contracts and amendments asked for one procedure, participant or contract at
// a time. Kept for the tests only, as the reference the one-pass writer must agree
// with byte for byte.
#include "generation/Writer.h"

namespace tcezq::reference {

class PerLineProcurementWriter : public Writer {
public:
    // The statements the writer sends; the per-key ones with sample keys.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("LICITACAO"); }
    int headerBlanks() const override { return 100; }
    int trailerBlanks() const override { return 239; }
};

} // namespace tcezq::reference
