/*
 * Holds the budget unit list behind its window. load fills the RecordSet from listQuery, and post
 * writes the typed law number and date into it. confirmChanges saves through saveChanges with the
 * TABUNIDADE rules and reloads on success.
 */
#include "registries/BudgetUnits.h"

#include "app/Dialogs.h"
#include "registries/EntryCheck.h"
#include "registries/RefusalReasons.h"

#include <QDate>

namespace tcezq {

BudgetUnits::BudgetUnits(QSqlDatabase db, Dialogs& dialogs) : db_(std::move(db)), dialogs_(dialogs) {}

QString BudgetUnits::listQuery()
{
    // Rows whose power is '99' are never listed, so they cannot be changed here.
    return QStringLiteral("SELECT * FROM TABUNIDADE\nWHERE\nTABUNIDADE.poder <> '99'\nORDER BY NOME ASCENDING");
}

// Only the law number and date may be updated, and no insert columns are given, so new rows are
// refused.
TableRules BudgetUnits::rules()
{
    // The row is found by the values it was read with.
    return {QStringLiteral("TABUNIDADE"),
            {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("NOME"),
             QStringLiteral("CODLO"), QStringLiteral("CODAUDESP"), QStringLiteral("DT_INSERIR"),
             QStringLiteral("DT_ALTERAR"), QStringLiteral("LEI_NUMERO"), QStringLiteral("DT_LEI")},
            {QStringLiteral("LEI_NUMERO"), QStringLiteral("DT_LEI")},
            {}};
}

void BudgetUnits::load()
{
    rows_.load(db_, listQuery());
}

bool BudgetUnits::beginChange()
{
    if (rows_.isEmpty()) {
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"), QStringLiteral("Não há registros para Alterar!!!"));
        return false;
    }
    mode_ = EditMode::Change;
    return true;
}

void BudgetUnits::discardChanges()
{
    load();
    mode_ = EditMode::Browse;
}

bool BudgetUnits::acceptEntry(const QString& leiNumero, const QVariant& dtLei, QString* field)
{
    const auto refuse = [&](const char* column, const QString& message) {
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"), message);
        if (field)
            *field = QString::fromLatin1(column);
        return false;
    };
    const QString lei = leiNumero.trimmed();
    const auto digits = parseWholeNumber(lei, 10);
    // An empty entry is accepted; otherwise the text must parse and stay within 2147483647, the
    // largest signed 32-bit integer.
    if (!lei.isEmpty() && (!digits || digits->toLongLong() > 2147483647))
        return refuse("LEI_NUMERO", invalidWholeNumberMessage(QStringLiteral("Lei Nº"), leiNumero));
    // A QDate value is taken as given; otherwise blank text is accepted, and any other text must
    // parse as a date.
    if (dtLei.metaType().id() != QMetaType::QDate && !dtLei.toString().trimmed().isEmpty()
        && !parseDate(dtLei.toString()))
        return refuse("DT_LEI", invalidDateMessage(QStringLiteral("Data da Lei"), dtLei.toString()));
    return true;
}

void BudgetUnits::post(int row, const QString& leiNumero, const QDate& dtLei)
{
    const QString lei = leiNumero.trimmed();
    // A blank number and an invalid date are both stored as null.
    rows_.setValue(row, QStringLiteral("LEI_NUMERO"), lei.isEmpty() ? QVariant() : QVariant(lei));
    rows_.setValue(row, QStringLiteral("DT_LEI"), dtLei.isValid() ? QVariant(dtLei) : QVariant());
}

SaveResult BudgetUnits::confirmChanges()
{
    // RefusalReasons collects the messages that saveChanges reports, and after() builds the error
    // text from them.
    RefusalReasons reasons(dialogs_);
    const SaveResult result = saveChanges(db_, rows_, rules(), reasons.collector());
    if (!result.ok()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), reasons.after(QStringLiteral("Erro ao Gravar os Dados!!!")));
        return result;
    }
    // The reload after the merge also returns the window to browse mode.
    discardChanges();
    return result;
}

} // namespace tcezq
