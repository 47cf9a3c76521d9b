/*
 * Draws progress as one stderr line, started with a carriage return so each draw overwrites the
 * last. Whether anything is drawn is decided once, at construction, by whether stderr is a
 * terminal. File values redraw at most every 100 ms, while overall values redraw on each call.
 * finish closes the line with a newline and also runs from the destructor.
 */
#include "cli/TerminalProgress.h"

#include "platform/Terminal.h"

#include <QDateTime>
#include <cstdio>

namespace tcezq::cli {

TerminalProgress::TerminalProgress() : enabled_(isTerminal(StandardStream::Error)) {}

TerminalProgress::~TerminalProgress()
{
    finish();
}

void TerminalProgress::setFileValue(int value)
{
    fileValue_ = value;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Draws pulled closer than 100 ms apart are skipped, unless the value reaches fileMax_, so the
    // final count is always shown. Values at 0, 50 and 120 ms draw at 0 and 120.
    if (now - lastDraw_ >= 100 || value >= fileMax_) {
        lastDraw_ = now;
        draw();
    }
}

void TerminalProgress::setOverallValue(int value)
{
    overallValue_ = value;
    draw();
}

void TerminalProgress::draw()
{
    if (!enabled_)
        return;
    std::fprintf(stderr, "\rArquivo atual: %d/%d   Geral: %d/%d   ", fileValue_, fileMax_, overallValue_, overallMax_);
    std::fflush(stderr);
    drawn_ = true;
}

void TerminalProgress::finish()
{
    // The newline is written only after a draw, so a run that never drew leaves stderr untouched
    // and a second call adds nothing.
    if (enabled_ && drawn_) {
        std::fputs("\n", stderr);
        drawn_ = false;
    }
}

} // namespace tcezq::cli
