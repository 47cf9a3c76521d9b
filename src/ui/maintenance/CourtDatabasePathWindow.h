#pragma once
// CourtDatabasePathWindow, "Parâmetros de Importação para o Kelu": where the court database
// (Kelu.mdb) of the client and exercise is. Shows the path QUBA.INI keeps in the
// section "KELU" + exercise + " " + CNPJ, lets the person type or browse for another
// and writes it with "Confirmar". A path where no file exists is written only when
// the person confirms it (the run refuses it until the file is there). Enter
// confirms; closing with a path typed and not written asks whether to write it.
#include <QDialog>

#include <functional>

class QLineEdit;

namespace tcezq {

class Dialogs;
class Session;

class CourtDatabasePathWindow : public QDialog {
    Q_OBJECT
public:
    CourtDatabasePathWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);

    QLineEdit* pathBox() const { return path_; }
    // Chooses the file for the browse button (a file dialog unless replaced).
    void setFileChooser(std::function<QString(QWidget*)> chooser) { chooser_ = std::move(chooser); }

public slots:
    // True when the path was written.
    bool confirmClicked();
    void browseClicked();

protected:
    void reject() override;

private:
    void showStoredPath();

    Session& session_;
    Dialogs& dialogs_;
    QLineEdit* path_ = nullptr;
    QString section_;
    QString written_;   // the path as the configuration holds it
    std::function<QString(QWidget*)> chooser_;
};

} // namespace tcezq
