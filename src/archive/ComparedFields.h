#pragma once
// Which fields of a record the comparison of two versions reads: those that tell one
// record of its type from another (its key), and those whose change counts.
#include "layout/FileLayout.h"

#include <QList>

namespace tcezq::archive {

// The indexes of the key fields, in the key's order: the fields the layout names as
// the record's key or, when it names none, every field that is neither fixed text, an
// amount, a time, a sequence number, a line count, blanks nor the header's date.
QList<int> keyFields(const layout::LayoutRecord& record);

// False for what a new run rewrites without anything having changed: the sequence
// number, the time and date of writing, blanks.
bool isCompared(const layout::LayoutRecord& record, int field);

} // namespace tcezq::archive
