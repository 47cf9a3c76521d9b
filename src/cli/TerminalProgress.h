#pragma once
// Progress as one line on stderr, redrawn in place; silent when stderr is not a
// terminal.
#include "app/Progress.h"

#include <QtGlobal>

namespace tcezq::cli {

class TerminalProgress : public Progress {
public:
    TerminalProgress();
    ~TerminalProgress() override;
    void setFileRange(int maximum) override { fileMax_ = maximum; }
    void setFileValue(int value) override;
    void setOverallRange(int maximum) override { overallMax_ = maximum; }
    void setOverallValue(int value) override;
    void setFileComplete() override { setFileValue(fileMax_); }
    void pump() override {}
    void finish();

private:
    void draw();
    bool enabled_;
    bool drawn_ = false;
    int fileMax_ = 0, fileValue_ = 0, overallMax_ = 0, overallValue_ = 0;
    qint64 lastDraw_ = 0;
};

} // namespace tcezq::cli
