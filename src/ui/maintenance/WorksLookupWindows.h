#pragma once
// The lookups of the works windows: CompanyLookupWindow (entities), WorkLookupWindow (works)
// and WorkContractLookupWindow (contracts). A read-only grid; "Confirmar" or a double-click
// closes with OK.
#include "registries/RecordSet.h"
#include "registries/WorksTables.h"

#include <QDialog>
#include <QSqlDatabase>

namespace tcezq {

class RegistryGrid;

class WorksLookupWindow : public QDialog {
    Q_OBJECT
public:
    const WorksLookup& lookup() const { return lookup_; }
    RegistryGrid* grid() const { return grid_; }
    const RecordSet& rows() const { return rows_; }
    // Reads the lookup's query; AppError on a database error.
    void open(const QSqlDatabase& db);
    // The chosen row's code, as text (empty when the list is empty).
    QString chosenCode() const;

    // The lookup window of that kind.
    static WorksLookupWindow* make(WorksLookupKind kind, QWidget* parent);

protected:
    WorksLookupWindow(const WorksLookup& lookup, QWidget* parent);

private:
    const WorksLookup& lookup_;
    RecordSet rows_;
    RegistryGrid* grid_ = nullptr;
};

class CompanyLookupWindow : public WorksLookupWindow {
    Q_OBJECT
public:
    explicit CompanyLookupWindow(QWidget* parent = nullptr);
};

class WorkLookupWindow : public WorksLookupWindow {
    Q_OBJECT
public:
    explicit WorkLookupWindow(QWidget* parent = nullptr);
};

class WorkContractLookupWindow : public WorksLookupWindow {
    Q_OBJECT
public:
    explicit WorkContractLookupWindow(QWidget* parent = nullptr);
};

} // namespace tcezq
