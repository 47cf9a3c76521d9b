/*
 * Keeps one file-wide pointer to the newest recorder; prepared() appends to it, and records
 * nothing while none exists.
 */
#include "app/StatementRecorder.h"

namespace tcezq {
namespace {

StatementRecorder* current = nullptr;

} // namespace

StatementRecorder::StatementRecorder()
{
    current = this;
}

StatementRecorder::~StatementRecorder()
{
    if (current == this)
        current = nullptr;
}

void StatementRecorder::prepared(const QString& sql)
{
    if (current)
        current->statements_ << sql;
}

} // namespace tcezq
