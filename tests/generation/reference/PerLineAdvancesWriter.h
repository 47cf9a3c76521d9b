#pragma once
// The advances file (SUPBBAA) as the per-advance query writes it: the returns of each
// advance asked for one advance at a time. Kept for the tests only, as the reference
// the one-pass writer must agree with byte for byte.
#include "generation/Writer.h"

namespace tcezq::reference {

class PerLineAdvancesWriter : public Writer {
public:
    // The statements the writer sends; the per-advance one with a sample key.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("SUPFUNDOS"); }
    int headerBlanks() const override { return 90; }
    int trailerBlanks() const override { return 229; }
};

} // namespace tcezq::reference
