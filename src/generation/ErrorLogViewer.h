#pragma once
// Double-click on the list of generated files: the error log of the selected file is
// read and handed to the program's text viewer. Only the files whose row of the writer
// table says so have this (DES, REC, DPF, EMP, SUP and LIC), named by the file key of the
// last run's bimester and year. Rows of any other file do nothing.
#include <QByteArray>
#include <QString>

#include <functional>

namespace tcezq {

class Dialogs;

enum class ErrorLogChoice {
    Nothing,  // no row, or a row of a file without such a log
    Open,     // show logPath in the text viewer
    NotFound, // tell "Arquivo de Log não Encontrado!"
};

struct ErrorLogDecision {
    ErrorLogChoice choice = ErrorLogChoice::Nothing;
    QString logPath; // the log looked for (Open and NotFound)
};

// rowName: caption of the selected row (empty when none is selected); bimester "01".."06";
// year the four-digit year; outputFolder a local directory path.
ErrorLogDecision errorLogFor(const QString& rowName, const QString& bimester, const QString& year,
                             const QString& outputFolder);

// A text file read whole: its bytes as they are on disk, or, when it could not be
// read, the reason in words ("sem permissão de leitura", "o caminho é uma pasta").
struct TextFileBytes {
    QByteArray bytes;
    QString failure; // empty when the file was read
};
TextFileBytes readTextFile(const QString& path);

// Shows a log: its path and its bytes (Windows-1252, as the writers leave it).
using TextViewer = std::function<void(const QString& path, const QByteArray& bytes)>;

// The whole double-click: reads the log and shows it with viewer, or shows "Arquivo de
// Log não Encontrado!" (title "Erro", warning icon) when there is no log. A log that is
// there but cannot be read is said (title "Erro", error icon, the path and the reason).
void openErrorLog(const QString& rowName, const QString& bimester, const QString& year,
                  const QString& outputFolder, Dialogs& dialogs, const TextViewer& viewer);

} // namespace tcezq
