#pragma once
// Where the user guide (the HTML pages built from docs/manual) is found: the folder the
// environment variable TCEZQ_MANUAL names, when it is set, and no other; otherwise, in
// this order, "manual" beside the executable (the build folder), the installed data
// folder "../share/tcezq/manual" from the executable's folder, /usr/share/tcezq/manual,
// /usr/share/doc/tcezq/manual.
#include <QString>
#include <QStringList>

namespace tcezq {

// The folders looked at, in order (absolute, without a trailing "/"). Needs a
// QCoreApplication for the executable's folder.
QStringList manualCandidates();

// The first of them that holds "index.html", or an empty text when none does.
QString manualFolder();

} // namespace tcezq
