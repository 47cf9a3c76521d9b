#pragma once
// Dialogs shown as message boxes and the folder chooser of the desktop.
#include "app/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace tcezq {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);

    // The window the boxes belong to (the main window once it exists).
    void setParentWidget(QWidget* parent);

    void message(MsgIcon icon, const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text, bool defaultYes) override;
    // Sim, Não and Cancelar (the default); Escape or closing the box is Cancelar.
    YesNoCancel askYesNoCancel(const QString& title, const QString& text) override;
    // Message box with one button per option; closing it chooses nothing (-1).
    int choose(const QString& title, const QString& text, const QStringList& options) override;
    QString chooseFolder(const QString& title) override;
    // Queues the end of the program: the current step, and any message box still
    // open, finish first.
    void requestQuit() override;

    // The texts carry CR characters as line breaks; a box shows them as new lines.
    static QString displayText(const QString& text);

private:
    QPointer<QWidget> parent_;
};

} // namespace tcezq
