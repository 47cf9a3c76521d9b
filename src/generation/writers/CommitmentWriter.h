#pragma once
// The commitment file (court Annex 14, EMPBBAA; writer TXTEMPBBAA): one line for every
// commitment issued in the bimester, each followed by its payments, annulments and
// payment annulments in the bimester; then the payments, annulments and payment
// annulments made in the bimester on commitments issued earlier in the year.
#include "generation/Writer.h"

namespace tcezq {

class CommitmentWriter : public Writer {
public:
    void write(RunContext& context) override;
};

} // namespace tcezq
