#pragma once
// The four pictures of the list of generated files, drawn rather than loaded.
#include <QIcon>
#include <QString>

namespace tcezq {

// Numbered as the list has always numbered them; OutOfLayout: lines of the file break
// the court's layout.
enum class FileState { CreatedWithErrors = 0, Generated = 1, DataProblem = 2, BeingFilled = 3, OutOfLayout = 4 };

QIcon stateIcon(FileState state);
// "Arquivo sendo Preenchido", "Arquivo Gerado com Sucesso", ...
QString stateCaption(FileState state);

} // namespace tcezq
