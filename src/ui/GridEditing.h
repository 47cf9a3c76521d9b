#pragma once
// "&Confirmar" and "Fecha&r" of the court code windows, whose model keeps browse or
// change mode (confirmar(), cancelar(), mode()) over the rows a RegistryGrid shows.
#include "app/AppError.h"
#include "app/Dialogs.h"
#include "registries/EditMode.h"
#include "ui/RegistryGrid.h"

namespace tcezq {

// Saves the pending changes and shows the rows again on the same row.
template <typename Model>
void confirmGridChanges(RegistryGrid& grid, Model& model)
{
    grid.commitPendingEdit();
    const int row = grid.currentRow();
    model.confirmar();
    grid.reload(row);
}

// Drops the pending changes (telling the person when that fails) and shows the rows
// again. True when the window was browsing, so the button closes it.
template <typename Model>
bool cancelGridChanges(RegistryGrid& grid, Model& model, Dialogs& dialogs)
{
    const bool change = model.mode() == EditMode::Change;
    const int row = grid.currentRow();
    try {
        model.cancelar();
    } catch (const AppError& e) {
        dialogs.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    grid.reload(row);
    return !change;
}

} // namespace tcezq
