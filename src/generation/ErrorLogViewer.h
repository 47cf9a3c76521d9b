#pragma once
// Double-click on the list of generated files: the error log of the selected file is
// opened in the desktop's text viewer. Only the files whose row of the writer table says
// so have this (DES, REC, DPF, EMP, SUP and LIC), named by the file key of the last
// run's bimester and year. Rows of any other file do nothing.
#include <QString>

#include <functional>

namespace tcezq {

class Dialogs;

enum class ErrorLogChoice {
    Nothing,  // no row, or a row of a file without such a log
    Open,     // open logPath in the text viewer
    NotFound, // tell "Arquivo de Log não Encontrado!"
};

struct ErrorLogDecision {
    ErrorLogChoice choice = ErrorLogChoice::Nothing;
    QString logPath; // the log looked for (Open and NotFound)
};

// rowName: caption of the selected row (empty when none is selected); bim "01".."06";
// ano the four-digit year; outputFolder a local directory path.
ErrorLogDecision errorLogFor(const QString& rowName, const QString& bim, const QString& ano,
                             const QString& outputFolder);

// Starts the desktop's default text viewer with the file, not waiting for it: no
// shell, the path is one argument. False when the viewer could not be started.
bool openTextViewer(const QString& path);

// The whole double-click: opens the log with viewer, or shows "Arquivo de Log não
// Encontrado!" (title "Erro", warning icon). When the viewer cannot be started, says
// so (title "Erro", error icon) rather than doing nothing.
void openErrorLog(const QString& rowName, const QString& bim, const QString& ano,
                  const QString& outputFolder, Dialogs& dialogs,
                  const std::function<bool(const QString&)>& viewer = openTextViewer);

} // namespace tcezq
