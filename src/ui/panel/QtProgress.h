#pragma once
// Progress of a run on the generation panel's two bars: p1 (current file) and p2
// (whole run). pump() lets the window process its pending events, the person's input
// among them: while a run works the main window lets that input reach "&Cancelar"
// only (RunInputGate), and the run looks at the stop request before its next line.
#include "app/Progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>

#include <functional>

namespace tcezq {

class QtProgress : public Progress {
public:
    QtProgress(QProgressBar* fileBar, QProgressBar* overallBar);

    void setFileRange(int maximum) override;
    void setFileValue(int value) override;
    void setOverallRange(int maximum) override;
    void setOverallValue(int value) override;
    void setFileComplete() override;
    // Processes the window's pending events, at most once every few milliseconds (a
    // run pumps after every line).
    void pump() override;

    // Called on every pump, before the events (tests slow a run down with it).
    void setPumpHook(std::function<void()> hook) { hook_ = std::move(hook); }

private:
    QPointer<QProgressBar> fileBar_;
    QPointer<QProgressBar> overallBar_;
    QElapsedTimer sincePump_;
    std::function<void()> hook_;
};

} // namespace tcezq
