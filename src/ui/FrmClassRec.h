#pragma once
// TFrmClassRec: the court revenue code of every local revenue, given one by one or in
// bulk from the court revenue lookup (F1), typed in the grid, or derived by
// "C&lassificar" from the court classification document. The save logic is
// RevenueClassification's; this window shows it.
#include "registries/RevenueClassification.h"
#include "ui/WindowParts.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tcezq {

class RegistryGrid;

class TFrmClassRec : public QDialog {
    Q_OBJECT
public:
    // Reads the court revenue table first: AppError when it can't (the window is then
    // not made).
    TFrmClassRec(const WindowContext& context, QWidget* parent = nullptr);

    RevenueClassification& model() { return model_; }
    RegistryGrid* grid() const { return grid_; }

public slots:
    void alterarClick();
    void pesqClick();
    void ConfirmarClick();
    void FecharClick();
    void reclassificarClick();
    void pesquisarClick();

protected:
    // Escape and closing the window: with changes not yet saved, the person is asked
    // whether to save them first.
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void showMode();

    Dialogs& dialogs_;
    RevenueClassification model_;
    RegistryGrid* grid_ = nullptr;
    QPushButton* reclassificar_ = nullptr;
    QPushButton* alterar_ = nullptr;
    QPushButton* pesq_ = nullptr;
    QPushButton* Confirmar_ = nullptr;
    QPushButton* Fechar_ = nullptr;
    QToolButton* pesquisar_ = nullptr;
    QLineEdit* MaskEdit1_ = nullptr;
    QRadioButton* byCode_ = nullptr;
    QRadioButton* byCourtCode_ = nullptr;
    QRadioButton* byName_ = nullptr;
    bool loaded_ = false;
};

} // namespace tcezq
