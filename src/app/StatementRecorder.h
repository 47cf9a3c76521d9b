#pragma once
// Records the text of every statement SqlQuery prepares while it exists: what a run
// really sends, for the test that holds each writer's statement list to it. One at a
// time, on the thread that prepares the statements.
#include <QStringList>

namespace tcezq {

class StatementRecorder {
public:
    StatementRecorder();
    ~StatementRecorder();
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    // The texts prepared since this recorder was made, in order, repeats included.
    const QStringList& statements() const { return statements_; }

    // Called by SqlQuery for each statement it prepares.
    static void prepared(const QString& sql);

private:
    QStringList statements_;
};

} // namespace tcezq
