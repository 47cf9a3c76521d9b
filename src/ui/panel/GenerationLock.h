#pragma once
// Locks the choices of the generation panel while a run works: the controls that could
// start a second run or change what the running one reads are disabled, the edit boxes
// among them take the button-face colour, and the cursor becomes the hourglass. Unlock
// gives every control back the state it had before the lock (a box that was already
// disabled, such as an annex not available yet, stays disabled). The controls of the
// run itself ("&Cancelar") are enabled while locked and disabled otherwise.
#include "generation/GenerationRun.h"

#include <QList>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace tcezq {

class GenerationLock : public PanelLock {
public:
    // boxes: edit boxes and lists, greyed; controls: buttons and check boxes;
    // runControls: enabled while locked only (the run's "&Cancelar").
    GenerationLock(const QList<QWidget*>& boxes, const QList<QWidget*>& controls,
                   const QList<QWidget*>& runControls = {});
    ~GenerationLock() override;

    // Both may be called more than once: a second lock or unlock does nothing.
    void lock() override;
    void unlock() override;
    bool isLocked() const { return locked_; }

private:
    struct Saved {
        QPointer<QWidget> widget;
        bool coloured = false;
        bool wasDisabled = false;    // disabled on its own before the lock
        bool ownPalette = false;     // had a palette of its own before the lock
        QPalette palette;
    };

    QList<Saved> saved_;
    QList<QPointer<QWidget>> runControls_;
    bool locked_ = false;
};

} // namespace tcezq
