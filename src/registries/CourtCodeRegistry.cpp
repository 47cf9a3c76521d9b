#include "registries/CourtCodeRegistry.h"

#include "app/Dialogs.h"

namespace tcezq {

CourtCodeTable CourtCodeTable::entities()
{
    return {QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY NOME ASCENDING"),
            {QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")}, {QStringLiteral("COD_TCE")}, {}}};
}

CourtCodeTable CourtCodeTable::funds()
{
    return {QStringLiteral("SELECT * FROM CADFUNDO ORDER BY NOMEFUNDO ASCENDING"),
            {QStringLiteral("CADFUNDO"), {QStringLiteral("FUNDO")}, {QStringLiteral("COD_TCE")}, {}}};
}

CourtCodeRegistry::CourtCodeRegistry(QSqlDatabase db, Dialogs& dialogs, CourtCodeTable table)
    : db_(std::move(db)), dialogs_(dialogs), table_(std::move(table))
{
}

void CourtCodeRegistry::load()
{
    rows_.load(db_, table_.query);
}

void CourtCodeRegistry::alterar()
{
    mode_ = EditMode::Change;
}

void CourtCodeRegistry::cancelar()
{
    load();
    mode_ = EditMode::Browse;
}

SaveResult CourtCodeRegistry::confirmar()
{
    const SaveResult result = saveChanges(db_, rows_, table_.rules);
    if (!result.ok()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), QStringLiteral("Erro ao Alterar a Entidade!"));
        return result;
    }
    cancelar();
    dialogs_.message(MsgIcon::Information, QStringLiteral("Atenção"),
                     QStringLiteral("Alteração efetuada com Sucesso!"));
    return result;
}

} // namespace tcezq
