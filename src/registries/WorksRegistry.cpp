#include "registries/WorksRegistry.h"

#include "app/AppError.h"
#include "app/Dialogs.h"

#include <QDate>

#include <climits>
#include <QSqlError>
#include <QSqlQuery>

namespace tcezq {

QVariant storedValue(FieldKind kind, const QVariant& shown)
{
    if (kind == FieldKind::Date) {
        const QDate d = shown.toDate();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    QString text = shown.toString().trimmed();
    if (text.isEmpty())
        return QVariant();
    if (kind == FieldKind::Decimal) {
        text.remove(QLatin1Char(' '));
        if (text.contains(QLatin1Char(',')))
            text = text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return text;
}

WorksRegistry::WorksRegistry(QSqlDatabase db, Dialogs& dialogs, const WorksTable& table)
    : db_(std::move(db)), dialogs_(dialogs), table_(table)
{
}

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

int WorksRegistry::incluir()
{
    mode_ = EditMode::Change;
    return rows_.appendRow(table_.defaults);
}

bool WorksRegistry::alterar()
{
    if (rows_.isEmpty()) {
        dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                         QStringLiteral("Não existem registros para alterar!!!"));
        return false;
    }
    mode_ = EditMode::Change;
    return true;
}

bool WorksRegistry::excluir(int row)
{
    if (rows_.isEmpty() || row < 0 || row >= rows_.rowCount()) {
        dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                         QStringLiteral("Não existem registros para excluir!!!"));
        return false;
    }
    if (!dialogs_.askYesNo(QStringLiteral("Atenção"), QStringLiteral("Deseja realmente Excluir o Registro?"), false))
        return false;
    rows_.deleteRow(row);
    if (!saveChanges(db_, rows_, rules()).ok()) {
        // The row is still in the database: it comes back, and no later save tries
        // the delete again.
        rows_.restoreDeleted();
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), QStringLiteral("Erro ao Excluir o Regitro!!!"));
        return false;
    }
    dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                     QStringLiteral("Registro Excluído com Sucesso!!!"));
    return true;
}

void WorksRegistry::cancelar()
{
    rows_.cancelChanges();
    load();
    mode_ = EditMode::Browse;
}

std::optional<QString> WorksRegistry::missingField(const QVariantMap& shown) const
{
    for (const RequiredField& f : table_.required) {
        const QVariant v = shown.value(f.column);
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

void WorksRegistry::post(int row, const QVariantMap& values)
{
    for (const WorksField& f : table_.fields())
        if (values.contains(f.column))
            rows_.setValue(row, f.column, storedValue(f.kind, values.value(f.column)));
}

bool WorksRegistry::confirmar(int row, const QVariantMap& values, QString* missing)
{
    if (const auto field = missingField(values)) {
        if (missing)
            *missing = *field;
        return false;
    }
    if (row >= 0 && row < rows_.rowCount())
        post(row, values);
    if (!saveChanges(db_, rows_, rules()).ok()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Regitro!!!"));
        return false;
    }
    dialogs_.message(MsgIcon::Information, QStringLiteral("Informação"),
                     QStringLiteral("Registro Gravado com Sucesso!!!"));
    cancelar();
    return true;
}

bool WorksRegistry::codeExists(const QString& typed) const
{
    // Every code checked is a whole number: other text names no row. (The driver
    // would turn it into 0 rather than refuse it.)
    bool number = false;
    const qlonglong code = typed.trimmed().toLongLong(&number);
    if (!number || code < INT_MIN || code > INT_MAX)
        return false;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(table_.codeCheckQuery))
        throw AppError(q.lastError().text());
    q.bindValue(0, typed);
    if (!q.exec())
        return false;   // e.g. letters typed for a number: no such code
    return q.next();
}

std::optional<QString> WorksRegistry::checkCode(const QString& typed,
                                                const std::function<std::optional<QString>()>& openLookup) const
{
    if (typed.isEmpty() || codeExists(typed))
        return std::nullopt;
    return openLookup ? openLookup() : std::nullopt;
}

} // namespace tcezq
