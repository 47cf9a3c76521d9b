#pragma once
// TFrmUnidadeOrcam: the number and date of the law of each budget unit. The unit's
// own columns are shown and never typed into. Lock and unlock switch the window's
// controls between browse and change mode by kind, name and tag.
#include "registries/BudgetUnits.h"
#include "ui/WindowParts.h"

#include <QDialog>

class QLineEdit;

namespace tcezq {
class DateField;
}

namespace tcezq {

class RegistryGrid;

class TFrmUnidadeOrcam : public QDialog {
    Q_OBJECT
public:
    explicit TFrmUnidadeOrcam(const WindowContext& context, QWidget* parent = nullptr);

    BudgetUnits& model() { return model_; }
    RegistryGrid* grid() const { return grid_; }

    // Browse mode (lock) and change mode (unlock) of every control of the window.
    void lock();
    void unlock();

public slots:
    void alterarClick();
    void btnokClick();
    void btncancelClick();

protected:
    // Escape and closing the window: a law typed and not yet saved is asked about.
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void showRow(int row);
    // The law as the entry fields show it (number, date), to tell whether it changed.
    QVariantList shownLaw() const;

    Dialogs& dialogs_;
    BudgetUnits model_;
    RegistryGrid* grid_ = nullptr;
    QLineEdit* poder_ = nullptr;
    QLineEdit* orgao_ = nullptr;
    QLineEdit* unidade_ = nullptr;
    QLineEdit* nome_ = nullptr;
    QLineEdit* lei_ = nullptr;
    DateField* dtLei_ = nullptr;
    QPushButton* alterar_ = nullptr;
    QPushButton* btnok_ = nullptr;
    QPushButton* btncancel_ = nullptr;
    QVariantList lawBeforeChange_;
    bool loaded_ = false;
};

} // namespace tcezq
