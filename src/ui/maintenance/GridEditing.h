#pragma once
// "&Confirmar" and "Fecha&r" of the court code windows, whose model keeps browse or
// change mode (confirmChanges(), discardChanges(), mode()) over the rows a RegistryGrid shows.
#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "registries/ChangeApplier.h"
#include "registries/EditMode.h"
#include "ui/maintenance/PendingChanges.h"
#include "ui/maintenance/RegistryGrid.h"

namespace tcezq {

// Saves the pending changes and shows the rows again on the same row, or on the row
// whose typed value was refused. True when saved.
template <typename Model>
bool confirmGridChanges(RegistryGrid& grid, Model& model, Dialogs& dialogs)
{
    grid.commitPendingEdit();
    const int row = grid.currentRow();
    SaveResult result;
    try {
        result = model.confirmChanges();
    } catch (const AppError& e) {
        // A court code document that can't be read: nothing was saved.
        dialogs.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        grid.reload(row);
        return false;
    }
    grid.reload(result.invalidRow >= 0 ? result.invalidRow : row);
    return result.ok();
}

// Whether the window holds changes not yet saved (a cell being typed into counts).
template <typename Model>
bool hasPendingGridChanges(RegistryGrid& grid, Model& model)
{
    if (model.mode() != EditMode::Change)
        return false;
    grid.commitPendingEdit();
    return model.rows().hasChanges();
}

// Drops the pending changes (telling the person when that fails) and shows the rows
// again. True when the window was browsing, so the button closes it.
template <typename Model>
bool cancelGridChanges(RegistryGrid& grid, Model& model, Dialogs& dialogs)
{
    const bool change = model.mode() == EditMode::Change;
    const int row = grid.currentRow();
    try {
        model.discardChanges();
    } catch (const AppError& e) {
        dialogs.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    grid.reload(row);
    return !change;
}

// Whether a grid window may close (Escape, the title bar's close): with changes pending,
// the person is asked; Sim confirms them (confirm) and closes only when they were saved,
// Não drops them (discard).
template <typename Model>
bool mayCloseGridWindow(RegistryGrid& grid, Model& model, Dialogs& dialogs, const std::function<void()>& confirm,
                        const std::function<void()>& discard)
{
    const auto save = [&] {
        confirm();
        return model.mode() == EditMode::Browse;
    };
    return mayCloseWindow(dialogs, hasPendingGridChanges(grid, model), save, discard);
}

} // namespace tcezq
