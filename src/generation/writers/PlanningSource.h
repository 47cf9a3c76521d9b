#pragma once
// Where the rows of a planning annex come from: for a year after 2013 the planning
// table of the accounting database (the year's rows), for 2013 and before the planning
// module's document in the data directory. Either way they arrive as a table ordered
// by the annex's order column.
#include "app/SqlText.h"
#include "platform/MemTable.h"

namespace tcezq {

struct PlanningAnnex;
struct RunContext;

// True when the rows of the run's year are kept in the accounting database.
bool planningFromDatabase(const RunContext& c);

// The statement that reads the annex's rows of the year.
SqlText planningQuery(const PlanningAnnex& annex, const RunContext& c);

// The annex's rows, in the order they are written. AppError when the document is
// missing or unreadable, or when the rows lack a column the record needs.
MemTable planningRows(const PlanningAnnex& annex, const RunContext& c);

} // namespace tcezq
