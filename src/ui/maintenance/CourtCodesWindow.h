#pragma once
// EntityCodesWindow and FundCodesWindow: the court code of each entity or fund, typed in the
// grid's "Cód. TCE/ZQ" column. Twins over CourtCodeRegistry.
#include "registries/CourtCodeRegistry.h"
#include "ui/maintenance/RecordSetModel.h"
#include "ui/maintenance/WindowParts.h"

#include <QDialog>

namespace tcezq {

class RegistryGrid;

class CourtCodeWindow : public QDialog {
    Q_OBJECT
public:
    CourtCodeRegistry& model() { return model_; }
    RegistryGrid* grid() const { return grid_; }

public slots:
    void changeClicked();
    void confirmClicked();
    void closeClicked();

protected:
    // Escape and closing the window: with changes not yet saved, the person is asked
    // whether to save them first.
    void reject() override;
    CourtCodeWindow(const WindowContext& context, CourtCodeTable table, const char* name, const QString& title,
                    QList<GridColumn> columns, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void showMode();

    Dialogs& dialogs_;
    CourtCodeRegistry model_;
    RegistryGrid* grid_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* close_ = nullptr;
    bool loaded_ = false;
};

class EntityCodesWindow : public CourtCodeWindow {
    Q_OBJECT
public:
    explicit EntityCodesWindow(const WindowContext& context, QWidget* parent = nullptr);
};

class FundCodesWindow : public CourtCodeWindow {
    Q_OBJECT
public:
    explicit FundCodesWindow(const WindowContext& context, QWidget* parent = nullptr);
};

} // namespace tcezq
