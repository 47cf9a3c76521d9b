#pragma once
// The program's own viewer of the user guide (`FrmAjuda`): the HTML pages of the manual
// in a text browser, with "Conteúdo", "Voltar", "Avançar" and "Fecha&r". Not modal: it
// stays open beside the window it was called from. When the guide is not installed it
// says so and names the folders it looked in.
#include "ui/help/HelpChapters.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace tcezq {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the chapter: its page, scrolled to its heading.
    void openChapter(const HelpChapter& chapter);

    // The folder the pages come from; empty when the guide was not found.
    const QString& folder() const { return folder_; }
    QTextBrowser* browser() const { return browser_; }

private:
    void showMissingGuide();

    QString folder_;
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
};

} // namespace tcezq
