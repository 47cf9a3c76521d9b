#pragma once
// The queries of the works file (court Annex 23, OBRAS): the works registered for the
// bimester, their contracted services, and the follow-up events and amendments dated
// in the bimester. The year and the two months go in as bound values; so does the
// entity of the run, whose works (and what hangs on them) are the only ones read
// unless the run is for the consolidated body.
#include "app/SqlText.h"

namespace tcezq {

struct RunContext;

namespace works {

// Works whose reference month (MES, compared as text: "01", not "1") falls in the
// bimester of the year.
SqlText workQuery(const RunContext& c);
// Contracted services by their own reference month and year, not their work's.
SqlText contractQuery(const RunContext& c);
// Follow-up events dated in the bimester.
SqlText followUpQuery(const RunContext& c);
// Amendments dated in the bimester.
SqlText amendmentQuery(const RunContext& c);

} // namespace works
} // namespace tcezq
