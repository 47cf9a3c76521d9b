#pragma once
// CourtRevenueLookupWindow: the court revenue lookup. Lists the court revenue table (or the codes
// of it that begin with a prefix), searches it by code or description, and closes
// with OK on "&Confirmar". Headings (MOV "0") are drawn red and bold.
#include "registries/RecordSet.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace tcezq {

class RegistryGrid;

class CourtRevenueLookupWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the court revenue table of tablesDir; AppError when it can't.
    explicit CourtRevenueLookupWindow(const QString& tablesDir, const QString& prefix = QString(), QWidget* parent = nullptr);

    const RecordSet& revenues() const { return revenues_; }
    RegistryGrid* grid() const { return grid_; }
    // Moves to the row whose code equals code exactly; stays on the first row when none.
    void locate(const QString& code);
    // The chosen row's CODRE and MOV (empty when the list is empty).
    QString chosenCode() const;
    QString chosenMov() const;

public slots:
    void searchClicked();

private:
    void modeChanged();

    RecordSet revenues_;
    RegistryGrid* grid_ = nullptr;
    QRadioButton* byCode_ = nullptr;
    QRadioButton* byName_ = nullptr;
    QLineEdit* searchText_ = nullptr;
};

} // namespace tcezq
