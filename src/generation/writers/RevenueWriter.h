#pragma once
// The revenue file (court Annex 01, RECBBAAS): the resource sources with revenue in
// the period, then one line per court revenue code and source with the forecasts and
// the revenue realised in the bimester and in the year so far.
#include "generation/Writer.h"

namespace tcezq {

class RevenueWriter : public Writer {
public:
    void write(RunContext& context) override;
};

} // namespace tcezq
