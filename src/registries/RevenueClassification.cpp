/*
 * Keeps the RECTAB revenue list in rows_ together with a browse or change mode. Code assignments
 * are edits in that list's change log. confirmChanges checks the typed court codes, saves the log
 * and reloads the list. reclassify derives every code from the court's document, saves row by row
 * and reloads. assign does nothing until beginChange has set change mode, and each reload empties
 * the log.
 */
#include "registries/RevenueClassification.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/TransactionGuard.h"
#include "registries/CourtRevenues.h"
#include "registries/RefusalReasons.h"

namespace tcezq {

namespace {

const QChar CR = QLatin1Char('\r');

// A NULL code reads as an empty string, so in assign rows without a code all match each other.
QString courtCodeOf(const RecordSet& rows, int row)
{
    return rows.value(row, QStringLiteral("COD_TCE")).toString();
}

} // namespace

RevenueClassification::RevenueClassification(QSqlDatabase db, Dialogs& dialogs, QString tablesDir)
    : db_(std::move(db)), dialogs_(dialogs), tablesDir_(std::move(tablesDir))
{
}

QString RevenueClassification::listQuery()
{
    return QStringLiteral("SELECT A.* FROM RECTAB A\n"
                          "INNER JOIN RECDIS B ON B.CODRE = A.CODRE\n"
                          "WHERE B.EXTRA = 'N' AND  (B.CODRE NOT LIKE '95%')\n"
                          "ORDER BY A.CODRE ASCENDING");
}

TableRules RevenueClassification::rules()
{
    return {QStringLiteral("RECTAB"), {QStringLiteral("CODRE")}, {QStringLiteral("COD_TCE")}, {}};
}

void RevenueClassification::load()
{
    // RecordSet::load empties the log, so any pending edit is lost here.
    rows_.load(db_, listQuery());
}

void RevenueClassification::beginChange()
{
    mode_ = EditMode::Change;
}

void RevenueClassification::discardChanges()
{
    // The reload drops pending edits because loading empties the log; the mode is set after it.
    load();
    mode_ = EditMode::Browse;
}

int RevenueClassification::search(const QString& column, const QString& text) const
{
    return rows_.findPrefix(column, text);
}

QList<int> RevenueClassification::assign(int row, const QString& courtCode, const QString& mov)
{
    // Out of change mode or with a row outside the list, nothing is asked and an empty list comes
    // back.
    if (mode_ != EditMode::Change || row < 0 || row >= rows_.rowCount())
        return {};
    // Read before any edit, so the "all" loop compares against the code the row had before this
    // assignment.
    const QString oldCode = courtCodeOf(rows_, row);
    if (mov == QLatin1String("0")) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         QStringLiteral("Receita do TCE/ZQ não pode receber Movimento!"));
        return {};
    }
    // The default answer is No, which changes only the chosen row.
    const bool all = dialogs_.askYesNo(QStringLiteral("Atenção"),
                                       QStringLiteral("Deseja alterar todas as Receitas TCE/ZQ nº ") + oldCode + CR
                                           + QStringLiteral("Para o Código TCE/ZQ ") + courtCode + QStringLiteral("?"),
                                       false);
    QList<int> changed;
    if (all) {
        // Includes the chosen row itself; e.g. rows 2, 5 and 9 holding 11120000 give [2, 5, 9].
        for (int r = 0; r < rows_.rowCount(); ++r)
            if (courtCodeOf(rows_, r) == oldCode) {
                rows_.setValue(r, QStringLiteral("COD_TCE"), courtCode);
                changed << r;
            }
    } else {
        rows_.setValue(row, QStringLiteral("COD_TCE"), courtCode);
        changed << row;
    }
    return changed;
}

SaveResult RevenueClassification::confirmChanges()
{
    SaveResult result;
    // With nothing pending, the document check is skipped and the save runs on an empty log.
    if (rows_.hasChanges()) {
        // Every typed code must be one the court's table lists; nothing is saved otherwise.
        result.invalidRow = refuseInvalidCourtRevenues(rows_, CourtRevenueCodes::load(tablesDir_),
                                                       QStringLiteral("CODRE"), dialogs_);
        // Returns before any database work; the edits stay pending in change mode.
        if (result.invalidRow >= 0)
            return result;
    }
    // A fresh collector per save, so reasons from an earlier attempt never reach this message.
    RefusalReasons reasons(dialogs_);
    result = saveChanges(db_, rows_, rules(), reasons.collector());
    // On failure the log is untouched and the mode stays Change, so the person can correct and
    // confirm again.
    if (!result.ok()) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         reasons.after(QStringLiteral("Erro ao efetuar a Alteração!")));
        return result;
    }
    // The reload happens before the success message, so the list behind the box already shows what
    // was written.
    discardChanges();
    dialogs_.message(MsgIcon::Information, QStringLiteral("OK"), QStringLiteral("Alteração efetuada com sucesso!"));
    return result;
}

QString RevenueClassification::classify(const QString& localCode, const CourtClassification& document)
{
    // E.g. "1.1.1.2.01" becomes "111201" and then "11120100".
    QString candidate = QString(localCode).remove(QLatin1Char('.')).left(8);
    if (candidate.isEmpty())
        return candidate;
    candidate = candidate.leftJustified(8, QLatin1Char('0'));
    // Each pass tests the candidate and, if no document code begins with it, zeroes digit p-1.
    // From 11120100, pass p=6 gives 11120000 and pass p=4 gives 11100000. If no level matches, the
    // result keeps only its first digit followed by zeros.
    for (int p = 8; p >= 2; --p) {
        if (document.hasCodeBeginning(candidate))
            break;
        candidate[p - 1] = QLatin1Char('0');
    }
    return candidate;
}

int RevenueClassification::reclassify()
{
    if (!dialogs_.askYesNo(QStringLiteral("Atenção"),
                           QStringLiteral("As alterações efetuadas manualmente serão Canceladas, deseja realmente "
                                          "continuar?"),
                           false))
        return -1;
    // Read before any row changes, so an unreadable document leaves everything as it was.
    const CourtClassification document = CourtClassification::load(tablesDir_);

    // Each revenue is saved on its own, so one refused row does not hold back the
    // others; a refused row keeps the code the database has.
    int failed = 0;
    const TableRules r = rules();
    for (int row = 0; row < rows_.rowCount(); ++row) {
        const QString code = classify(rows_.text(row, QStringLiteral("CODRE")), document);
        if (code.isEmpty())
            continue;
        rows_.setValue(row, QStringLiteral("COD_TCE"), code);
        // No error handler is passed, so failed rows are only counted, not explained.
        if (!saveChanges(db_, rows_, r).ok()) {
            ++failed;
            // The failed edit leaves the log, so the next row's save does not send it again.
            rows_.revertRow(row);
        }
    }
    // Shows what the database now holds, including the old code of every refused row.
    load();

    if (failed == 0) {
        dialogs_.message(MsgIcon::Information, QStringLiteral("Atenção"), QStringLiteral("Classificação Efetuada!"));
    } else {
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                         QStringLiteral("Classificação Efetuada!") + CR
                             + QStringLiteral("%1 receita(s) não puderam ser gravadas e mantêm o código anterior.")
                                   .arg(failed));
    }
    return failed;
}

} // namespace tcezq
