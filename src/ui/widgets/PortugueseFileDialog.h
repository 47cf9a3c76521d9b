#pragma once
// Folder and file choices in Qt's own dialog (never the desktop's): in Portuguese with
// Qt's translations, its detail view showing folders as "Pasta" and dates in the
// program's locale (dd/MM/yyyy HH:mm) in a column wide enough for them, sized for a
// 1024x768 screen.
#include <QString>

class QWidget;

namespace tcezq {

// The folder chosen, or empty when the dialog was cancelled.
QString chooseFolderWithDialog(QWidget* parent, const QString& title);

// Where to save a file, starting at suggestedPath (a confirmation is asked before an
// existing file is replaced); empty when cancelled.
QString chooseSavePathWithDialog(QWidget* parent, const QString& title, const QString& suggestedPath);

// An existing file to open, among those nameFilter lets through ("Arquivo Kelu
// (Kelu.mdb)"); empty when cancelled.
QString chooseOpenPathWithDialog(QWidget* parent, const QString& title, const QString& nameFilter);

} // namespace tcezq
