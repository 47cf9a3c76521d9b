#pragma once
// DeductionRevenuesWindow: the court code of each deduction revenue of the budget's deduction
// group (95 or 97), chosen in the court revenue lookup (codes beginning with 9) or
// typed in the grid. Refused rows are told through the error translation.
#include "app/ErrorTranslator.h"
#include "registries/DeductionRevenues.h"
#include "ui/maintenance/WindowParts.h"

#include <QDialog>

class QLabel;

namespace tcezq {

class RegistryGrid;

class DeductionRevenuesWindow : public QDialog {
    Q_OBJECT
public:
    explicit DeductionRevenuesWindow(const WindowContext& context, QWidget* parent = nullptr);

    DeductionRevenues& model() { return model_; }
    RegistryGrid* grid() const { return grid_; }

public slots:
    void changeClicked();
    void lookupClicked();
    void confirmClicked();
    void closeClicked();

protected:
    // Escape and closing the window: with changes not yet saved, the person is asked
    // whether to save them first.
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void showMode();

    Dialogs& dialogs_;
    Session& session_;
    ErrorTranslator translator_;
    DeductionRevenues model_;
    RegistryGrid* grid_ = nullptr;
    QLabel* label_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* close_ = nullptr;
    bool loaded_ = false;
};

} // namespace tcezq
