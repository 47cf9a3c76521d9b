#pragma once
// The folder a run writes into, from the text typed on the panel or given on the
// command line (`--saida`). Every run, single or of every scope, takes it from here.
#include <QString>

namespace tcezq {

// Empty when the text is blank; otherwise the local form of the path (see
// toLocalPath), made absolute against the working folder and cleaned, ending with
// one "/".
QString outputFolderPath(const QString& text);

} // namespace tcezq
