/*
 * Keeps one list of entities or funds, read by its CourtCodeTable's query, along with browse or
 * change mode. Codes are typed straight into rows(). confirmChanges checks every changed COD_TCE,
 * and only when none is refused does it hand the rows to saveChanges with the table's rules. After
 * a successful save it reloads the list.
 */
#include "registries/CourtCodeRegistry.h"

#include "app/Dialogs.h"
#include "registries/EntryCheck.h"
#include "registries/RefusalReasons.h"

namespace tcezq {

CourtCodeTable CourtCodeTable::entities()
{
    // Rows are matched on EMPRESA and only COD_TCE is written; NOME names a row in the messages.
    return {QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY NOME ASCENDING"),
            {QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")}, {QStringLiteral("COD_TCE")}, {}},
            QStringLiteral("NOME")};
}

CourtCodeTable CourtCodeTable::funds()
{
    // Funds are listed by NOMEFUNDO but are named in messages by NOMEABREVIADO.
    return {QStringLiteral("SELECT * FROM CADFUNDO ORDER BY NOMEFUNDO ASCENDING"),
            {QStringLiteral("CADFUNDO"), {QStringLiteral("FUNDO")}, {QStringLiteral("COD_TCE")}, {}},
            QStringLiteral("NOMEABREVIADO")};
}

CourtCodeRegistry::CourtCodeRegistry(QSqlDatabase db, Dialogs& dialogs, CourtCodeTable table)
    : db_(std::move(db)), dialogs_(dialogs), table_(std::move(table))
{
}

void CourtCodeRegistry::load()
{
    rows_.load(db_, table_.query);
}

void CourtCodeRegistry::beginChange()
{
    mode_ = EditMode::Change;
}

void CourtCodeRegistry::discardChanges()
{
    // Reloading from the database, rather than reverting in memory, is what drops the typed codes.
    load();
    mode_ = EditMode::Browse;
}

int CourtCodeRegistry::refuseInvalidCodes() const
{
    for (int r = 0; r < rows_.rowCount(); ++r) {
        if (rows_.state(r) == RecordSet::RowState::Unchanged)
            continue;
        const QVariant typed = rows_.value(r, QStringLiteral("COD_TCE"));
        // A null or empty code is accepted as a cleared code; "0042" passes, while "12345" or
        // "12a" is refused.
        if (typed.isNull() || typed.toString().isEmpty() || isCourtOrganCode(typed.toString()))
            continue;
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                         invalidCourtOrganCodeMessage(rows_.text(r, table_.nameColumn).trimmed(), typed.toString()));
        // Only the first refused row is reported, so the person sees one message.
        return r;
    }
    return -1;
}

SaveResult CourtCodeRegistry::confirmChanges()
{
    SaveResult result;
    result.invalidRow = refuseInvalidCodes();
    if (result.invalidRow >= 0)
        return result;
    RefusalReasons reasons(dialogs_);
    result = saveChanges(db_, rows_, table_.rules, reasons.collector());
    // On failure the mode and the typed values stay, so the person can correct them and confirm
    // again.
    if (!result.ok()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         reasons.after(QStringLiteral("Erro ao Alterar a Entidade!")));
        return result;
    }
    discardChanges();
    dialogs_.message(MsgIcon::Information, QStringLiteral("Atenção"),
                     QStringLiteral("Alteração efetuada com Sucesso!"));
    return result;
}

} // namespace tcezq
