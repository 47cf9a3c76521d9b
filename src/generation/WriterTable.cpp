// The writers, in the order the run calls them. Adding a writer: its class, and its
// factory in its row below.
#include "generation/Writer.h"

#include "generation/writers/CommitmentWriter.h"
#include "generation/writers/ExpenseByFunctionWriter.h"
#include "generation/writers/ExpenseWriter.h"
#include "generation/writers/RevenueWriter.h"

namespace tcezq {
namespace {

template <typename T>
std::function<std::unique_ptr<Writer>()> factory()
{
    return [] { return std::unique_ptr<Writer>(new T); };
}

QList<WriterInfo> buildTable()
{
    return {
        {QStringLiteral("37"), QStringLiteral("CkAnx37"), QStringLiteral("Anexo 37"), true, {}},
        {QStringLiteral("36"), QStringLiteral("CkAnx36"), QStringLiteral("Anexo 36"), true, {}},
        {QStringLiteral("35"), QStringLiteral("CkAnx35"), QStringLiteral("Anexo 35"), true, {}},
        {QStringLiteral("33"), QStringLiteral("CkAnx33"), QStringLiteral("Anexo 33"), true, {}},
        {QStringLiteral("32"), QStringLiteral("CkAnx32"), QStringLiteral("Anexo 32"), true, {}},
        {QStringLiteral("31"), QStringLiteral("CkAnx31"), QStringLiteral("Anexo 31"), true, {}},
        {QStringLiteral("30"), QStringLiteral("CkAnx30"), QStringLiteral("Anexo 30"), true, {}},
        {QStringLiteral("29"), QStringLiteral("CkAnx29"), QStringLiteral("Anexo 29"), true, {}},
        {QStringLiteral("A42"), QStringLiteral("RBAnx42"), QStringLiteral("Anexo 42"), false, {}},
        {QStringLiteral("A21"), QStringLiteral("RBAnx21"), QStringLiteral("Anexo 21"), false, {}},
        {QStringLiteral("DES"), QStringLiteral("rbdesbbaas"), QStringLiteral("Anexo 01 (DESBBAAS)"), false,
         factory<ExpenseWriter>()},
        {QStringLiteral("REC"), QStringLiteral("rbrecbbaas"), QStringLiteral("Anexo 01 (RECBBAAS)"), false,
         factory<RevenueWriter>()},
        {QStringLiteral("DPF"), QStringLiteral("rbdpfbbaas"), QStringLiteral("Anexo 02 (DPFBBAAS)"), false,
         factory<ExpenseByFunctionWriter>()},
        {QStringLiteral("LIC"), QStringLiteral("rblicbbaa"), QStringLiteral("Anexo 13 (LICBBAA)"), false, {}},
        {QStringLiteral("EMP"), QStringLiteral("rbempbbaa"), QStringLiteral("Anexo 14 (EMPBBAA)"), false,
         factory<CommitmentWriter>()},
        {QStringLiteral("SUP"), QStringLiteral("rbsupbbaa"), QStringLiteral("Anexo 25 (SUPBBAA)"), false, {}},
        {QStringLiteral("OBRAS"), QStringLiteral("RbObra"), QStringLiteral("Anexo 23 (OBRAS)"), false, {}},
    };
}

} // namespace

const QList<WriterInfo>& writerTable()
{
    static const QList<WriterInfo> table = buildTable();
    return table;
}

const WriterInfo* findWriter(const QString& codeOrBox)
{
    for (const WriterInfo& w : writerTable())
        if (w.code.compare(codeOrBox, Qt::CaseInsensitive) == 0 || w.boxName.compare(codeOrBox, Qt::CaseInsensitive) == 0)
            return &w;
    return nullptr;
}

} // namespace tcezq
