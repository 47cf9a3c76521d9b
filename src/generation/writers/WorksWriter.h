#pragma once
// The works file (court Annex 23, OBRAS; writer TXTOBRA): the public works registered
// for the bimester (records "1"), their contracted services ("2"), the follow-up
// events ("3") and the amendments ("4") of the bimester. Only the header and the
// trailer carry the line sequence number; the trailer's is the number of lines.
#include "generation/Writer.h"

namespace tcezq {

class WorksWriter : public Writer {
public:
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("OBRAS"); }
    int headerBlanks() const override { return 10; }
    int trailerBlanks() const override { return 149; }
};

} // namespace tcezq
