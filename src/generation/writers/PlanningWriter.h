#pragma once
// The annual planning files ANEXO29 ... ANEXO37 (writers ANEXO29 ... ANEXO37): the
// budget guidelines law's tables, one record per row in the order of the annex's
// column, each record ending with its own line number (the header is line 1).
#include "generation/Writer.h"
#include "generation/writers/PlanningAnnex.h"

namespace tcezq {

class PlanningWriter : public Writer {
public:
    explicit PlanningWriter(const PlanningAnnex& annex) : annex_(annex) {}

    // The statement the writer sends for the run's year (none when the rows come from
    // the planning module's document).
    static QList<NamedSql> statements(const PlanningAnnex& annex, const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    void writeTrailer(RunContext& c) override;
    QString typeName() const override { return annex_.key(); }
    int headerBlanks() const override { return 10; }

private:
    const PlanningAnnex& annex_;
    qint64 line_ = 2; // the number of the next line
};

} // namespace tcezq
