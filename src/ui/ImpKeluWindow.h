#pragma once
// TFrmImpKelu, "Parâmetros de Importação para o Kelu": where the court database
// (Kelu.mdb) of the client and exercise is. Shows the path QUBA.INI keeps in the
// section "KELU" + exercise + " " + CNPJ, lets the person type or browse for another
// and writes it with "Confirmar". It never checks the path: the run does.
#include <QDialog>

#include <functional>

class QLineEdit;

namespace tcezq {

class Dialogs;
class Session;

class TFrmImpKelu : public QDialog {
    Q_OBJECT
public:
    TFrmImpKelu(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);

    QLineEdit* pathBox() const { return edtCaminho_; }
    // Chooses the file for the browse button (a file dialog unless replaced).
    void setFileChooser(std::function<QString(QWidget*)> chooser) { chooser_ = std::move(chooser); }

public slots:
    void BtnConfirmarClick();
    void BtnProcurarClick();

private:
    void FormShow();

    Session& session_;
    Dialogs& dialogs_;
    QLineEdit* edtCaminho_ = nullptr;
    QString section_;
    std::function<QString(QWidget*)> chooser_;
};

} // namespace tcezq
