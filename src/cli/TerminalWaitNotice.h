#pragma once
// The wait notice of an import step on a terminal: one line with the step's caption.
#include "app/WaitNotice.h"

#include <cstdio>

namespace tcezq::cli {

class TerminalWaitNotice : public WaitNotice {
public:
    explicit TerminalWaitNotice(std::FILE* out = stdout) : out_(out) {}
    void begin(const QString& caption) override;
    void end() override {}

private:
    std::FILE* out_;
};

} // namespace tcezq::cli
