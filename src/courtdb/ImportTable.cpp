/*
 * Holds the fixed list of import steps and answers lookups on it. The table is built once on first
 * use, and every other function walks that single copy, so pointers returned by findImport stay
 * valid for the program's life. The table order and the run order are kept apart, and the run
 * order comes from each row's runOrder.
 */
#include "courtdb/ImportTable.h"

#include "courtdb/steps/AnnexSteps.h"

#include <algorithm>

namespace tcezq {
namespace {

QList<ImportInfo> buildTable()
{
    const auto L = [](const char* text) { return QString::fromUtf8(text); };
    // code, panel box, caption, place in the run's order, step
    return {
        {L("03"), L("Imp3"), L("Anexo 03"), 0, makeAnnex03Step},
        {L("05"), L("Imp5"), L("Anexo 05"), 1, makeAnnex05Step},
        {L("06"), L("Imp6"), L("Anexo 06"), 2, makeAnnex06Step},
        {L("07"), L("Imp7"), L("Anexo 07"), 3, makeAnnex07Step},
        {L("11"), L("Imp11"), L("Anexo 11"), 7, makeAnnex11Step},
        {L("12"), L("Imp12"), L("Anexo 12"), 5, makeAnnex12Step},
        {L("15"), L("Imp15"), L("Anexo 15"), 4, makeAnnex15Step},
        {L("16"), L("Imp16"), L("Anexo 16"), 6, makeAnnex16Step},
        {L("26"), L("Imp26"), L("Anexo 26"), 8, makeAnnex26Step},
    };
}

} // namespace

const QList<ImportInfo>& importTable()
{
    static const QList<ImportInfo> table = buildTable();
    return table;
}

// The first row whose code or box name matches, ignoring case, wins, so "imp3" finds the row whose
// box is "Imp3".
const ImportInfo* findImport(const QString& codeOrBox)
{
    for (const ImportInfo& i : importTable())
        if (i.code.compare(codeOrBox, Qt::CaseInsensitive) == 0 || i.boxName.compare(codeOrBox, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

QStringList importCodes()
{
    QStringList out;
    for (const ImportInfo& i : importTable())
        out << i.code;
    return out;
}

QStringList importRunOrder()
{
    QList<const ImportInfo*> rows;
    for (const ImportInfo& i : importTable())
        rows << &i;
    // The sort is stable, so rows sharing a runOrder keep their table order; with the current
    // numbers the result is 03, 05, 06, 07, 15, 12, 16, 11, 26.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ImportInfo* a, const ImportInfo* b) { return a->runOrder < b->runOrder; });
    QStringList out;
    for (const ImportInfo* i : rows)
        out << i->code;
    return out;
}

} // namespace tcezq
