#pragma once
// The please-wait window WaitWindow shown while an import step works: no frame,
// 187 by 45 pixels, centred on the screen, slightly transparent, a picture behind the
// white bold "Aguarde..." and a thin gauge along the bottom (hidden while its maximum
// is 1, which nobody changes). Its title is the step's caption; having no frame, the
// window does not draw it.
#include "app/WaitNotice.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace tcezq {

class WaitWindow : public QWidget {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* parent = nullptr);

    QLabel* caption() const { return lblCaption_; }
    QProgressBar* progress() const { return progress_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* image_ = nullptr;
    QLabel* lblCaption_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

// The window's side of the wait notice: a new window for every step, shown at once
// and painted before the step starts, freed when it ends.
class QtWaitNotice : public WaitNotice {
public:
    QtWaitNotice() = default;
    ~QtWaitNotice() override;
    void begin(const QString& caption) override;
    void end() override;
    // The window shown now (null when none).
    WaitWindow* current() const { return window_; }

private:
    QPointer<WaitWindow> window_;
};

} // namespace tcezq
