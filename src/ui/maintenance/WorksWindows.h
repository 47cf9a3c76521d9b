#pragma once
// The works registry windows: WorksRegisterWindow (works), WorksContractsWindow (contracts),
// WorksFollowUpWindow (follow-up events) and WorksAmendmentsWindow (amendments). One family: the
// same bars, modes, messages and save, over WorksRegistry; each differs only by its
// table description (WorksTable).
#include "registries/WorksRegistry.h"
#include "ui/maintenance/WindowParts.h"

#include <QDialog>
#include <QHash>
#include <optional>

class QButtonGroup;
class QLineEdit;
class QToolButton;

namespace tcezq {

class RegistryGrid;

class WorksWindow : public QDialog {
    Q_OBJECT
public:
    WorksRegistry& model() { return model_; }
    RegistryGrid* grid() const { return grid_; }
    // The entry widget of a column.
    QWidget* field(const QString& column) const { return fields_.value(column); }
    // What the entry fields show, as the save reads them.
    QVariantMap shownValues() const;
    // Opens the lookup of the first field and copies the chosen code into it.
    std::optional<QString> runLookup();

public slots:
    void addClicked();
    void changeClicked();
    void deleteClicked();
    void confirmClicked();
    void closeClicked();
    void codeFieldLeft();

protected:
    WorksWindow(const WindowContext& context, const WorksTable& table, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Escape and closing the window: values typed and not yet saved are asked about.
    void reject() override;

private:
    QWidget* newField(const WorksField& f);
    void showRow(int row);
    void setChangeMode(bool change);
    // Whether the entry fields show something else than when change mode began.
    bool hasPendingChanges() const;

    Dialogs& dialogs_;
    QSqlDatabase db_;
    WorksRegistry model_;
    RegistryGrid* grid_ = nullptr;
    QHash<QString, QWidget*> fields_;
    QLineEdit* codeField_ = nullptr;
    QToolButton* lookupButton_ = nullptr;
    QButtonGroup* situation_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* close_ = nullptr;
    QVariantMap valuesBeforeChange_;
    int editRow_ = -1;
    bool inLookup_ = false;
    bool loaded_ = false;
};

class WorksRegisterWindow : public WorksWindow {
    Q_OBJECT
public:
    explicit WorksRegisterWindow(const WindowContext& context, QWidget* parent = nullptr);
};

class WorksContractsWindow : public WorksWindow {
    Q_OBJECT
public:
    explicit WorksContractsWindow(const WindowContext& context, QWidget* parent = nullptr);
};

class WorksFollowUpWindow : public WorksWindow {
    Q_OBJECT
public:
    explicit WorksFollowUpWindow(const WindowContext& context, QWidget* parent = nullptr);
};

class WorksAmendmentsWindow : public WorksWindow {
    Q_OBJECT
public:
    explicit WorksAmendmentsWindow(const WindowContext& context, QWidget* parent = nullptr);
};

} // namespace tcezq
