/*
 * Works on the deduction revenues of one budget group. open reads the group from the first revenue
 * of RECORC_DEDUCOES; for group 95 or 97 it loads the matching list plus a NOMRE description
 * column from RECTAB. assign writes a court code chosen in the lookup into a row, but only in
 * change mode. confirmChanges checks the changed codes against the court revenue table and saves
 * with the group's TableRules. It passes each refused row's message to the error translator and
 * reloads on success.
 */
#include "registries/DeductionRevenues.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/ErrorTranslator.h"
#include "registries/CourtRevenues.h"

#include <QHash>

namespace tcezq {

DeductionRevenues::DeductionRevenues(QSqlDatabase db, Dialogs& dialogs, ErrorTranslator& translator,
                                     QString tablesDir)
    : db_(std::move(db)), dialogs_(dialogs), translator_(translator), tablesDir_(std::move(tablesDir))
{
}

QString DeductionRevenues::groupQuery()
{
    // Only the first two characters of codre_ref are kept, and readGroup uses just the first row.
    return QStringLiteral("select distinct SUBSTRING(A.codre_ref FROM 1 FOR 2) AS \"REC\" from recorc_deducoes a "
                          "order by codre");
}

QString DeductionRevenues::list95Query()
{
    return QStringLiteral("select a.* from recorc_deducoes a order by codre");
}

QString DeductionRevenues::list97Query()
{
    // The aliases give the 97 list the CODRE_REF and VALOR names of the 95 list. Both groups then
    // share one set of columns for the grid, the description and the messages.
    return QStringLiteral("select B.FICHA, B.cod_tce, B.codre, B.codre AS CODRE_REF, B.vingrupo, B.vincodigo, "
                          "B.totor AS VALOR from RECDIS B WHERE B.CODRE LIKE '97%' ");
}

TableRules DeductionRevenues::rules95()
{
    // No key of its own: the row is found by every value it was read with.
    return {QStringLiteral("RECORC_DEDUCOES"),
            {QStringLiteral("CODRE"), QStringLiteral("CODRE_REF"), QStringLiteral("VINGRUPO"),
             QStringLiteral("VINCODIGO"), QStringLiteral("VALOR"), QStringLiteral("COD_TCE")},
            {QStringLiteral("COD_TCE")},
            {}};
}

TableRules DeductionRevenues::rules97()
{
    // RECDIS lines are matched on FICHA and only COD_TCE is written.
    return {QStringLiteral("RECDIS"), {QStringLiteral("FICHA")}, {QStringLiteral("COD_TCE")}, {}};
}

QString DeductionRevenues::readGroup() const
{
    RecordSet group;
    group.load(db_, groupQuery());
    // A query with no rows gives an empty group, which open refuses.
    return group.isEmpty() ? QString() : group.text(0, QStringLiteral("REC"));
}

bool DeductionRevenues::open()
{
    group_ = readGroup();
    if (group_ != QLatin1String("97") && group_ != QLatin1String("95")) {
        dialogs_.message(MsgIcon::Information, QString(),
                         QStringLiteral("Receitas de Dedução não configurada no Orçamento."));
        return false;
    }
    load();
    return true;
}

QString DeductionRevenues::label() const
{
    // Group "95" gives "Configurando Receitas 95xx".
    return QStringLiteral("Configurando Receitas ") + group_ + QStringLiteral("xx");
}

void DeductionRevenues::load()
{
    rows_.load(db_, group_ == QLatin1String("97") ? list97Query() : list95Query());
    // The description of each revenue, from the local revenue table.
    QHash<QString, QString> names;
    RecordSet revenues;
    // Descriptions are keyed by the CODRE text; a repeated CODRE keeps its last description.
    revenues.load(db_, QStringLiteral("SELECT CODRE,NOMRE FROM RECTAB"));
    for (int r = 0; r < revenues.rowCount(); ++r)
        names.insert(revenues.text(r, QStringLiteral("CODRE")), revenues.text(r, QStringLiteral("NOMRE")));
    // Capturing the local names by reference works because addDerivedColumn computes every row's
    // value before returning. A CODRE without a description gets null.
    rows_.addDerivedColumn(QStringLiteral("NOMRE"), [&names](const RecordSet& rows, int row) -> QVariant {
        const auto it = names.constFind(rows.text(row, QStringLiteral("CODRE")));
        return it == names.constEnd() ? QVariant() : QVariant(*it);
    });
}

void DeductionRevenues::beginChange()
{
    mode_ = EditMode::Change;
}

void DeductionRevenues::discardChanges()
{
    load();
    mode_ = EditMode::Browse;
}

bool DeductionRevenues::assign(int row, const QString& courtCode, const QString& mov)
{
    // Outside change mode, or for a row not in the list, nothing happens and no message is shown.
    if (mode_ != EditMode::Change || row < 0 || row >= rows_.rowCount())
        return false;
    if (mov == QLatin1String("0")) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         QStringLiteral("Receita do TCE/ZQ não pode receber Movimento!"));
        return false;
    }
    // setValue leaves the row Unchanged when that code is already there, yet assign still returns
    // true.
    rows_.setValue(row, QStringLiteral("COD_TCE"), courtCode);
    return true;
}

SaveResult DeductionRevenues::confirmChanges()
{
    SaveResult result;
    // The court revenue document is read only when something changed, and reading it throws
    // AppError when the file can't be read.
    if (rows_.hasChanges()) {
        result.invalidRow = refuseInvalidCourtRevenues(rows_, CourtRevenueCodes::load(tablesDir_),
                                                       QStringLiteral("CODRE"), dialogs_);
        if (result.invalidRow >= 0)
            return result;
    }
    // The rules follow the group, just as the query did in load.
    result = saveChanges(db_, rows_, group_ == QLatin1String("97") ? rules97() : rules95(),
                                          [this](const QString& message) { translator_.translate(message); });
    if (!result.ok()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), QStringLiteral("Erro ao efetuar a Alteração!"));
        return result;
    }
    discardChanges();
    dialogs_.message(MsgIcon::Information, QStringLiteral("OK"), QStringLiteral("Alteração efetuada com sucesso!"));
    return result;
}

} // namespace tcezq
