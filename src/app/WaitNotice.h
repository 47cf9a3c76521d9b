#pragma once
// The "please wait" notice an import step shows while it works: begun with the step's
// caption ("Importando Anx.05"), ended when the step ends, normally or by an error.
// The window shows a small borderless window; the command line a line of text; tests
// record the captions. The core never shows a window itself.
#include <QString>

namespace tcezq {

class WaitNotice {
public:
    virtual ~WaitNotice() = default;
    // Shows a new notice with that caption (the previous one, if any, is gone).
    virtual void begin(const QString& caption) = 0;
    // Removes the notice shown by begin (nothing when none is shown).
    virtual void end() = 0;
};

// Shows the notice for the lifetime of the scope.
class WaitScope {
public:
    WaitScope(WaitNotice* notice, const QString& caption) : notice_(notice)
    {
        if (notice_)
            notice_->begin(caption);
    }
    ~WaitScope()
    {
        if (notice_)
            notice_->end();
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    WaitNotice* notice_;
};

} // namespace tcezq
