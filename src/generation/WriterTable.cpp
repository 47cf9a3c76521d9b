// The writers, in the order the run calls them. Adding a writer: its class, and its
// row below (code, panel box and caption, its places on the panel and in the command
// line's list, file key, writer factory, statements): the panel's box, the command
// line's --anexos and the run follow from the row.
#include "generation/Writer.h"

#include "generation/writers/AdvancesWriter.h"
#include "generation/writers/AgreementsWriter.h"
#include "generation/writers/CommitmentWriter.h"
#include "generation/writers/ExpenseByFunctionWriter.h"
#include "generation/writers/ExpenseWriter.h"
#include "generation/writers/InstitutionRegistryWriter.h"
#include "generation/writers/PlanningWriter.h"
#include "generation/writers/ProcurementWriter.h"
#include "generation/writers/RevenueWriter.h"
#include "generation/writers/WorksWriter.h"

#include <algorithm>

namespace tcezq {
namespace {

// Each call of the returned callable builds a new T, so each use of a row's make gets its own
// writer.
template <typename T>
std::function<std::unique_ptr<Writer>()> factory()
{
    return [] { return std::unique_ptr<Writer>(new T); };
}

// A planning writer for its annex ("29").
std::function<std::unique_ptr<Writer>()> planning(const char* number)
{
    // The annex is looked up once, when the table is built, and the lambda keeps a reference to
    // it, so the object planningAnnex returns must live as long as the factory can be called.
    const PlanningAnnex& annex = planningAnnex(QLatin1String(number));
    return [&annex] { return std::unique_ptr<Writer>(new PlanningWriter(annex)); };
}

// Same lookup and reference capture as planning(), here for the writer's statements.
std::function<QList<NamedSql>(const RunContext&)> planningStatements(const char* number)
{
    const PlanningAnnex& annex = planningAnnex(QLatin1String(number));
    return [&annex](const RunContext& c) { return PlanningWriter::statements(annex, c); };
}

QString L(const char* text)
{
    return QString::fromUtf8(text);
}

// Row order is the run's order: the annual planning annexes 37 down to 29 first, then the bimester
// annexes. boxOrder and listOrder give separate reading orders; annex 29, called eighth, has
// boxOrder 0 and listOrder 9.
QList<WriterInfo> buildTable()
{
    // code, panel box, caption, annual, place on its tab, place in the command line's list, file key,
    // double-click opens the log, writer, statements
    return {
        {L("37"), L("CkAnx37"), L("Anexo 37"), true, 7, 16, L("ANEXO37"), false, planning("37"), planningStatements("37")},
        {L("36"), L("CkAnx36"), L("Anexo 36"), true, 6, 15, L("ANEXO36"), false, planning("36"), planningStatements("36")},
        {L("35"), L("CkAnx35"), L("Anexo 35"), true, 5, 14, L("ANEXO35"), false, planning("35"), planningStatements("35")},
        {L("33"), L("CkAnx33"), L("Anexo 33"), true, 4, 13, L("ANEXO33"), false, planning("33"), planningStatements("33")},
        {L("32"), L("CkAnx32"), L("Anexo 32"), true, 3, 12, L("ANEXO32"), false, planning("32"), planningStatements("32")},
        {L("31"), L("CkAnx31"), L("Anexo 31"), true, 2, 11, L("ANEXO31"), false, planning("31"), planningStatements("31")},
        {L("30"), L("CkAnx30"), L("Anexo 30"), true, 1, 10, L("ANEXO30"), false, planning("30"), planningStatements("30")},
        {L("29"), L("CkAnx29"), L("Anexo 29"), true, 0, 9, L("ANEXO29"), false, planning("29"), planningStatements("29")},
        {L("A42"), L("RBAnx42"), L("Anexo 42"), false, 8, 7, L("A42{BB}{AA}"), false,
         factory<InstitutionRegistryWriter>(), InstitutionRegistryWriter::statements},
        {L("A21"), L("RBAnx21"), L("Anexo 21"), false, 5, 6, L("A21{BB}{AA}"), false,
         factory<AgreementsWriter>(), AgreementsWriter::statements},
        {L("DES"), L("rbdesbbaas"), L("Anexo 01 (DESBBAAS)"), false, 0, 0, L("DES{BB}{AA}S"), true,
         factory<ExpenseWriter>(), ExpenseWriter::statements},
        {L("REC"), L("rbrecbbaas"), L("Anexo 01 (RECBBAAS)"), false, 1, 1, L("REC{BB}{AA}S"), true,
         factory<RevenueWriter>(), RevenueWriter::statements},
        {L("DPF"), L("rbdpfbbaas"), L("Anexo 02 (DPFBBAAS)"), false, 2, 2, L("DPF{BB}{AA}S"), true,
         factory<ExpenseByFunctionWriter>(), ExpenseByFunctionWriter::statements},
        {L("LIC"), L("rblicbbaa"), L("Anexo 13 (LICBBAA)"), false, 3, 3, L("LIC{BB}{AA}"), true,
         factory<ProcurementWriter>(), ProcurementWriter::statements},
        {L("EMP"), L("rbempbbaa"), L("Anexo 14 (EMPBBAA)"), false, 4, 4, L("EMP{BB}{AA}"), true,
         factory<CommitmentWriter>(), CommitmentWriter::statements},
        {L("SUP"), L("rbsupbbaa"), L("Anexo 25 (SUPBBAA)"), false, 7, 5, L("SUP{BB}{AA}"), true,
         factory<AdvancesWriter>(), AdvancesWriter::statements},
        {L("OBRAS"), L("RbObra"), L("Anexo 23 (OBRAS)"), false, 6, 8, L("OBRAS"), false, factory<WorksWriter>(),
         WorksWriter::statements},
    };
}

} // namespace

const QList<WriterInfo>& writerTable()
{
    // The table is built on the first call and then kept, so the WriterInfo pointers that
    // findWriter, writerBoxes and writersAsListed return stay valid for the rest of the program.
    static const QList<WriterInfo> table = buildTable();
    return table;
}

const WriterInfo* findWriter(const QString& codeOrBox)
{
    // The first row whose code or box name matches wins, ignoring case, so "rec" and "RBRECBBAAS"
    // both find the REC row.
    for (const WriterInfo& w : writerTable())
        if (w.code.compare(codeOrBox, Qt::CaseInsensitive) == 0 || w.boxName.compare(codeOrBox, Qt::CaseInsensitive) == 0)
            return &w;
    return nullptr;
}

namespace {

// Keeps the rows that wanted accepts, in table order, then sorts them by the member that order
// points to.
QList<const WriterInfo*> sortedBy(int WriterInfo::*order, const std::function<bool(const WriterInfo&)>& wanted)
{
    QList<const WriterInfo*> out;
    for (const WriterInfo& w : writerTable())
        if (wanted(w))
            out << &w;
    // The sort is stable, so rows with equal order values keep their table order.
    std::stable_sort(out.begin(), out.end(),
                     [order](const WriterInfo* a, const WriterInfo* b) { return a->*order < b->*order; });
    return out;
}

} // namespace

QList<const WriterInfo*> writerBoxes(bool annual)
{
    // For annual it gives 29, 30 … 37 (boxOrder 0 to 7). For the bimester tab it gives DES, REC,
    // DPF, LIC, EMP, A21, OBRAS, SUP, A42.
    return sortedBy(&WriterInfo::boxOrder, [annual](const WriterInfo& w) { return w.annual == annual; });
}

QList<const WriterInfo*> writersAsListed()
{
    // Gives DES, REC, DPF, LIC, EMP, SUP, A21, A42, OBRAS, then 29 to 37 (listOrder 0 to 16).
    return sortedBy(&WriterInfo::listOrder, [](const WriterInfo&) { return true; });
}

QString fileKey(const WriterInfo& writer, const QString& bimester, const QString& year)
{
    QString key = writer.keyPattern;
    key.replace(QLatin1String("{BB}"), bimester);
    // For "REC{BB}{AA}S", "01" and "2014" the key is "REC0114S". Patterns without placeholders,
    // such as "OBRAS" or "ANEXO37", come back unchanged.
    key.replace(QLatin1String("{AA}"), year.mid(2, 2));
    return key;
}

} // namespace tcezq
