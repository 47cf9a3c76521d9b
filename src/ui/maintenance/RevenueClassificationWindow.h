#pragma once
// RevenueClassificationWindow: the court revenue code of every local revenue, given one by one or in
// bulk from the court revenue lookup (F1), typed in the grid, or derived by
// "C&lassificar" from the court classification document. The save logic is
// RevenueClassification's; this window shows it.
#include "registries/RevenueClassification.h"
#include "ui/maintenance/WindowParts.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tcezq {

class RegistryGrid;

class RevenueClassificationWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the court revenue table first: AppError when it can't (the window is then
    // not made).
    RevenueClassificationWindow(const WindowContext& context, QWidget* parent = nullptr);

    RevenueClassification& model() { return model_; }
    RegistryGrid* grid() const { return grid_; }

public slots:
    void changeClicked();
    void lookupClicked();
    void confirmClicked();
    void closeClicked();
    void reclassifyClicked();
    void searchClicked();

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
    QPushButton* reclassify_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* close_ = nullptr;
    QToolButton* search_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    QRadioButton* byCode_ = nullptr;
    QRadioButton* byCourtCode_ = nullptr;
    QRadioButton* byName_ = nullptr;
    bool loaded_ = false;
};

} // namespace tcezq
