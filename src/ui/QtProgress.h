#pragma once
// Progress of a run on the generation panel's two bars: p1 (current file) and p2
// (whole run).
#include "app/Progress.h"

#include <QPointer>
#include <QProgressBar>

namespace tcezq {

class QtProgress : public Progress {
public:
    QtProgress(QProgressBar* fileBar, QProgressBar* overallBar);

    void setFileRange(int maximum) override;
    void setFileValue(int value) override;
    void setOverallRange(int maximum) override;
    void setOverallValue(int value) override;
    // Repaints the window without taking clicks or keys meanwhile.
    void pump() override;

private:
    QPointer<QProgressBar> p1_;
    QPointer<QProgressBar> p2_;
};

} // namespace tcezq
