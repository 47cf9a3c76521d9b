/*
 * Holds one works table in rows_ with a browse or change mode, for the window to drive. New rows,
 * deletes and confirmed entries are edits in the RecordSet log and go to the database through
 * saveChanges. A RefusalReasons collector gathers why the database refused them. Entered values
 * pass missingField, then refusedField, which converts them with storedValue, then post into the
 * row and the save. codeExists and checkCode query the table's code check for the first field.
 */
#include "registries/WorksRegistry.h"

#include "platform/AppError.h"
#include "app/DatabaseError.h"
#include "app/Dialogs.h"
#include "registries/EntryCheck.h"
#include "registries/RefusalReasons.h"

#include <QDate>

#include <climits>
#include <QSqlError>
#include <QSqlQuery>

namespace tcezq {

// Dates accept a QDate or parsable text, and an invalid date becomes NULL. Other values are
// trimmed, and empty becomes NULL. E.g. " 3 " for a Month field goes through parseMonth to "03".
// An unparsable amount or month keeps its text, but refusedField refuses those before this runs.
QVariant storedValue(const WorksField& field, const QVariant& shown)
{
    if (field.kind == FieldKind::Date) {
        const QDate d = shown.metaType().id() == QMetaType::QDate ? shown.toDate()
                                                                   : parseDate(shown.toString()).value_or(QDate());
        return d.isValid() ? QVariant(d) : QVariant();
    }
    const QString text = shown.toString().trimmed();
    if (text.isEmpty())
        return QVariant();
    if (field.kind == FieldKind::Decimal)
        return parseAmount(text).value_or(text);
    if (field.rule == EntryRule::Month)
        return parseMonth(text).value_or(text);
    return text;
}

WorksRegistry::WorksRegistry(QSqlDatabase db, Dialogs& dialogs, const WorksTable& table)
    : db_(std::move(db)), dialogs_(dialogs), table_(table)
{
}

// CODIGO is left out of the written columns, so a save never writes the code. The full column list
// goes last.
TableRules WorksRegistry::rules() const
{
    QStringList writable = rows_.columns();
    writable.removeAll(QStringLiteral("CODIGO"));
    return {table_.table, {QStringLiteral("CODIGO")}, writable, rows_.columns()};
}

void WorksRegistry::load()
{
    rows_.load(db_, table_.listQuery());
}

int WorksRegistry::addEntry()
{
    // The appended row is an inserted row, and it is written only by the next confirmChanges.
    mode_ = EditMode::Change;
    return rows_.appendRow(table_.defaults);
}

bool WorksRegistry::beginChange()
{
    if (rows_.isEmpty()) {
        dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                         QStringLiteral("Não existem registros para alterar!!!"));
        return false;
    }
    mode_ = EditMode::Change;
    return true;
}

bool WorksRegistry::deleteEntry(int row)
{
    // A row outside the list gets the same message as an empty table.
    if (rows_.isEmpty() || row < 0 || row >= rows_.rowCount()) {
        dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                         QStringLiteral("Não existem registros para excluir!!!"));
        return false;
    }
    if (!dialogs_.askYesNo(QStringLiteral("Atenção"), QStringLiteral("Deseja realmente Excluir o Registro?"), false))
        return false;
    // The delete is written at once rather than left pending for Confirmar.
    rows_.deleteRow(row);
    RefusalReasons reasons(dialogs_);
    if (!saveChanges(db_, rows_, rules(), reasons.collector()).ok()) {
        // The row is still in the database: it comes back, and no later save tries
        // the delete again.
        rows_.restoreDeleted();
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         reasons.after(QStringLiteral("Erro ao Excluir o Regitro!!!")));
        return false;
    }
    dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                     QStringLiteral("Registro Excluído com Sucesso!!!"));
    return true;
}

// The log is cancelled first, and the reread then replaces the rows.
void WorksRegistry::discardChanges()
{
    rows_.cancelChanges();
    load();
    mode_ = EditMode::Browse;
}

std::optional<QString> WorksRegistry::missingField(const QVariantMap& shown) const
{
    for (const RequiredField& f : table_.required) {
        const QVariant v = shown.value(f.column);
        // An invalid QDate yields empty text and so counts as missing; a valid one is formatted as
        // dd/MM/yyyy.
        const QString text = v.metaType().id() == QMetaType::QDate
            ? (v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString())
            : v.toString();
        if (text.trimmed().isEmpty()) {
            dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"), f.message);
            return f.column;
        }
    }
    return std::nullopt;
}

namespace {

// The message for a field whose text is refused; empty when it is accepted.
QString refusal(const WorksField& f, const QString& text)
{
    // Emptiness is missingField's concern: an empty text, like the empty text a QDate gives, is
    // accepted here.
    if (text.isEmpty())
        return {};
    switch (f.kind) {
    case FieldKind::Decimal:
        return parseAmount(text) ? QString() : invalidAmountMessage(f.label, text);
    case FieldKind::Integer: {
        // At most ten digits, then the int range: "3000000000" has ten digits but exceeds
        // 2147483647 and is refused.
        const auto digits = parseWholeNumber(text, 10);
        return digits && digits->toLongLong() <= INT_MAX ? QString() : invalidWholeNumberMessage(f.label, text);
    }
    case FieldKind::Date:
        return parseDate(text) ? QString() : invalidDateMessage(f.label, text);
    // Only these kinds reach the rule switch; the cases above return before any rule is looked at.
    case FieldKind::Text:
    case FieldKind::Situation:
        break;
    }
    switch (f.rule) {
    case EntryRule::WholeNumber:
        // The field's length is the digit limit, e.g. six digits for CODCIDADE.
        return parseWholeNumber(text, f.maxLength) ? QString() : invalidWholeNumberMessage(f.label, text);
    case EntryRule::Month:
        return parseMonth(text) ? QString() : invalidMonthMessage(f.label, text);
    case EntryRule::Year:
        return parseYear(text) ? QString() : invalidYearMessage(f.label, text);
    case EntryRule::TaxNumber:
        // A wrong check digit is not refused here; refusedField asks about it.
        return checkTaxNumber(text) == TaxNumberCheck::Malformed ? invalidTaxNumberMessage(f.label, text) : QString();
    case EntryRule::Free:
        break;
    }
    return {};
}

} // namespace

std::optional<QString> WorksRegistry::refusedField(const QVariantMap& shown, QVariantMap* values) const
{
    QVariantMap stored;
    for (const WorksField& f : table_.fields()) {
        // Fields absent from shown are neither checked nor stored, so post leaves their columns as
        // they are.
        if (!shown.contains(f.column))
            continue;
        const QVariant v = shown.value(f.column);
        // A date edit gives a date; only a text it could not read as one is checked.
        const QString text = v.metaType().id() == QMetaType::QDate ? QString() : v.toString().trimmed();
        if (const QString message = refusal(f, text); !message.isEmpty()) {
            dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"), message);
            return f.column;
        }
        // Refused only when the person answers No. The default answer is No.
        if (f.rule == EntryRule::TaxNumber && !text.isEmpty() && checkTaxNumber(text) == TaxNumberCheck::WrongCheckDigit
            && !dialogs_.askYesNo(QStringLiteral("Atenção"), taxNumberCheckDigitQuestion(f.label, text), false))
            return f.column;
        stored.insert(f.column, storedValue(f, v));
    }
    // values is written only after every field passed, so a refusal leaves it untouched.
    if (values)
        *values = stored;
    return std::nullopt;
}

void WorksRegistry::post(int row, const QVariantMap& stored)
{
    // setValue throws AppError for a column the rows lack.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        rows_.setValue(row, it.key(), it.value());
}

bool WorksRegistry::confirmChanges(int row, const QVariantMap& values, QString* missing)
{
    QVariantMap stored;
    // Required fields are checked first; the kind and rule checks run only when none is missing.
    auto field = missingField(values);
    if (!field)
        field = refusedField(values, &stored);
    if (field) {
        if (missing)
            *missing = *field;
        return false;
    }
    // With a row outside the list, nothing is posted, but whatever the log already holds is still
    // saved.
    if (row >= 0 && row < rows_.rowCount())
        post(row, stored);
    RefusalReasons reasons(dialogs_);
    // On failure the row stays pending and the mode stays Change.
    if (!saveChanges(db_, rows_, rules(), reasons.collector()).ok()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         reasons.after(QStringLiteral("Erro ao Gravar o Regitro!!!")));
        return false;
    }
    dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                     QStringLiteral("Registro Gravado com Sucesso!!!"));
    // Called after the message: the log is cancelled and the table reread, back in browse mode.
    discardChanges();
    return true;
}

bool WorksRegistry::codeExists(const QString& typed) const
{
    // Every code checked is a whole number: other text names no row. (The driver
    // would turn it into 0 rather than refuse it.)
    bool number = false;
    // E.g. "12a" or "3000000000" returns false without running the query.
    const qlonglong code = typed.trimmed().toLongLong(&number);
    if (!number || code < INT_MIN || code > INT_MAX)
        return false;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // A query that can't be prepared is a database error and is thrown, unlike a failed exec.
    if (!q.prepare(table_.codeCheckQuery))
        throw plainDatabaseError(q.lastError(), table_.codeCheckQuery, db_);
    q.bindValue(0, typed);
    if (!q.exec())
        return false;   // e.g. letters typed for a number: no such code
    // Any row returned means the code exists.
    return q.next();
}

std::optional<QString> WorksRegistry::checkCode(const QString& typed,
                                                const std::function<std::optional<QString>()>& openLookup) const
{
    // Without an openLookup there is nothing to choose, so nullopt.
    if (typed.isEmpty() || codeExists(typed))
        return std::nullopt;
    return openLookup ? openLookup() : std::nullopt;
}

} // namespace tcezq
