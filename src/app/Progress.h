#pragma once
// Progress of a long run: the current file's bar (p1), the overall bar (p2), and a
// moment for the window to repaint. The command line draws a line on stderr; tests
// may ignore it.
namespace tcezq {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void setFileRange(int maximum) = 0;
    virtual void setFileValue(int value) = 0;
    virtual void setOverallRange(int maximum) = 0;
    virtual void setOverallValue(int value) = 0;
    // The current file is complete: its bar shows it full, whatever range the writer
    // gave it.
    virtual void setFileComplete() {}
    // Let the window process pending events (repaint, and the person's "Cancelar").
    virtual void pump() = 0;
};

class NoProgress : public Progress {
public:
    void setFileRange(int) override {}
    void setFileValue(int) override {}
    void setOverallRange(int) override {}
    void setOverallValue(int) override {}
    void pump() override {}
};

} // namespace tcezq
