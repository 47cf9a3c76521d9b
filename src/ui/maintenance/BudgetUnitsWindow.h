#pragma once
// BudgetUnitsWindow: the number and date of the law of each budget unit. The unit's
// own columns are shown and never typed into. Lock and unlock switch the window's
// controls between browse and change mode by kind, name and tag.
#include "registries/BudgetUnits.h"
#include "ui/maintenance/WindowParts.h"

#include <QDialog>

class QLineEdit;

namespace tcezq {
class DateField;
}

namespace tcezq {

class RegistryGrid;

class BudgetUnitsWindow : public QDialog {
    Q_OBJECT
public:
    explicit BudgetUnitsWindow(const WindowContext& context, QWidget* parent = nullptr);

    BudgetUnits& model() { return model_; }
    RegistryGrid* grid() const { return grid_; }

    // Browse mode (lock) and change mode (unlock) of every control of the window.
    void lock();
    void unlock();

public slots:
    void changeClicked();
    void okClicked();
    void cancelClicked();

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
    QLineEdit* branch_ = nullptr;
    QLineEdit* organ_ = nullptr;
    QLineEdit* unit_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* law_ = nullptr;
    DateField* lawDate_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QVariantList lawBeforeChange_;
    bool loaded_ = false;
};

} // namespace tcezq
