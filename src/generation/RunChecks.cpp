/*
 * Holds the ordered table of checks that prepare a generation run and the loop that applies it.
 * Each check takes the shared RunPreparation and may fill its context, files and progress. On
 * failure a check shows its own message and sets the outcome to Stopped; scope stops also set
 * scopeStop, and some set a control to focus. The order matters: the snapshot and period must be
 * set before the checks that read context.db, exerciseYear or dataDir. filesReady comes last, so
 * the context is wired only once everything else passed.
 */
#include "generation/RunChecks.h"

#include "app/Dialogs.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "app/SqlQuery.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/OutputFolder.h"
#include "generation/RunGuard.h"
#include "generation/SubmissionFile.h"
#include "generation/Writer.h"
#include "platform/DataPacket.h"

#include <QFileInfo>

namespace tcezq {
namespace {

const QString kAtencao = QStringLiteral("Atenção");
// Messages join their lines with a bare CR.
const QChar CR = QLatin1Char('\r');

// An LDO annex code, the file its data is expected in under the data folder, and the message shown
// when that file is missing.
struct LdoDocument {
    const char* annex;
    const char* file;
    QString message;
};

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Eight annexes, 29 to 37 without 34; the list is rebuilt on each call.
QList<LdoDocument> ldoDocuments()
{
    return {
        {"29", "LDOMETAS.XML",
         QStringLiteral("Metas Fiscais da LDO não encontrada.") + CR
             + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Metas Fiscais")},
        {"30", "LDOAVA.XML",
         quoted(QStringLiteral("Avaliação de Cumprimento de Metas Fiscais do Exercício Anterior"))
             + QStringLiteral(" não encontrada.") + CR
             + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Avaliação")},
        {"31", "LDOCOMPARA.XML",
         quoted(QStringLiteral("Metas Fiscais Atuais comparadas com as Fixadas nos Três Exercícios Anteriores"))
             + QStringLiteral(" não encontrada.") + CR
             + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Comparadas")},
        {"32", "LDOPATR.XML",
         quoted(QStringLiteral("Evolução do Patrimônio Líquido")) + QStringLiteral(" não encontrado") + CR
             + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Patrimônio")},
        {"33", "LDOATIVOS.XML",
         quoted(QStringLiteral("Origem e Aplicação dos Recursos Obtidos com Alienação de Bens"))
             + QStringLiteral(" não encontrado") + CR
             + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Alienação Ativos")},
        {"35", "LDORENUNCIA.XML",
         quoted(QStringLiteral("Estimativa e Compensação da Renúncia de Receita"))
             + QStringLiteral(" não encontrada") + CR
             + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Renúncia Receita")},
        {"36", "LDOMARGEM.XML",
         quoted(QStringLiteral("Margem de Expansão das Despesas Obrigatórias de Caráter Continuado"))
             + QStringLiteral(" não encontrada") + CR + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Margem")},
        {"37", "LDORISCO.XML",
         quoted(QStringLiteral("Demonstrativo de Riscos e Providências")) + QStringLiteral(" não encontrada") + CR
             + QStringLiteral("Módulo PPA/LDO - Digitação da LDO - Aba Riscos")},
    };
}

// True when the query yields at least one row; values bind in order to the ? markers.
bool hasRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    SqlQuery q(db, sql);
    q.exec(values);
    return q.next();
}

// 1: a carried-over commitment without its previous-year functional code; 2: none
// such, but one without its previous-year economic category; 0: neither.
int carriedOverWithoutClassification(const QSqlDatabase& db)
{
    // For each budget line whose BALCO starts with 3211, the inner MIN gives 1 if any of its
    // commitments lacks CFPRO_ANT, and 2 if some lack only CATEC_ANT. The outer MIN keeps the
    // smallest over all lines. So line A with only a missing category (2) and line B with a
    // missing functional code (1) give 1.
    SqlQuery q(db, QStringLiteral("SELECT MIN((SELECT MIN(CASE WHEN A.CFPRO_ANT IS NULL THEN 1 ELSE 2 END) "
                                  "FROM DESPES A WHERE A.FICHA = B.FICHA "
                                  "AND (A.CFPRO_ANT IS NULL OR A.CATEC_ANT IS NULL))) "
                                  "FROM DESDIS B WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211'"));
    q.exec();
    // A NULL result means there is no such commitment and becomes 0.
    return q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
}

// A warning that stops the run, with the control to focus.
bool stop(RunPreparation& run, const QString& text, const QString& focus = QString())
{
    // Always returns false, so a check can end with return stop(...).
    run.dialogs.message(MsgIcon::Warning, kAtencao, text);
    run.result.outcome = RunOutcome::Stopped;
    run.result.focus = focus;
    return false;
}

// A stop on the run's scope (the fund, the court code) rather than on what every
// scope shares.
bool scopeStop(RunPreparation& run, const QString& text, const QString& focus = QString())
{
    // Sets scopeStop after stop has filled in the outcome and focus.
    stop(run, text, focus);
    run.result.scopeStop = true;
    return false;
}

// A ticked annex whose writer this version does not have is refused up front.
bool writersAvailable(RunPreparation& run)
{
    // Stops at the first ticked code that has no table entry or no make function. The message
    // names the writer's caption when the entry exists, otherwise the raw code.
    for (const QString& code : run.choices.annexes) {
        const WriterInfo* w = findWriter(code);
        if (!w || !w->make) {
            run.dialogs.message(MsgIcon::Error, QStringLiteral("Erro"),
                                QStringLiteral("O arquivo \"%1\" ainda não está disponível nesta versão.")
                                    .arg(w ? w->caption : code));
            run.result.outcome = RunOutcome::Stopped;
            return false;
        }
    }
    return true;
}

// The court revenue table, read afresh.
bool courtRevenueRead(RunPreparation& run)
{
    // This check never fails; it sits in the table so that the read and file.startRun happen at
    // this point in the order.
    run.courtRevenue = DataPacket::readFile(
        Session::localPath(run.session.resolve(QStringLiteral("TD")) + QStringLiteral("CODRE_TCE_ZQ.XML")));
    run.file.startRun();
    return true;
}

bool fundRegistered(RunPreparation& run)
{
    if (!run.choices.fundScope)
        return true;
    // A blank fund code stops the run before any query, focusing the fund box.
    if (run.choices.fundCode.trimmed().isEmpty())
        return scopeStop(run, QStringLiteral("Informe o Fundo!"), QStringLiteral("edfundo"));
    if (!hasRow(run.session.accountingDb(), QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "),
                {run.choices.fundCode}))
        return scopeStop(run, QStringLiteral("Fundo não Cadastrado!"), QStringLiteral("edfundo"));
    return true;
}

bool outputFolderGiven(RunPreparation& run)
{
    // Only blankness is checked here; filesReady turns the text into the path.
    if (run.choices.outputFolder.trimmed().isEmpty())
        return stop(run, QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"),
                    QStringLiteral("edtLocal"));
    return true;
}

// Carried-over commitments (the commitments of the budget lines of balance group
// 3211) must keep last year's classification: a missing functional code is named
// before a missing economic category. Both are found in one pass that starts from the
// few budget lines of the group and reads their commitments through the budget-line
// index, whatever the engine's statistics say.
bool carriedOverClassified(RunPreparation& run)
{
    switch (carriedOverWithoutClassification(run.session.accountingDb())) {
    case 1:
        return stop(run, QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"));
    case 2:
        return stop(run, QStringLiteral("Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!"));
    default:
        return true;
    }
}

bool importPreconditions(RunPreparation& run)
{
    // Passes when no import handler is attached or no import is ticked.
    if (!run.imports || run.choices.imports.isEmpty())
        return true;
    if (run.imports->checkPreconditions(run.choices, run.dialogs))
        return true;
    // No message or focus is set here, only the outcome.
    run.result.outcome = RunOutcome::Stopped;
    return false;
}

// From here to the last file the run reads one snapshot of the accounting database:
// entries posted while the run goes cannot make its files disagree with each other.
// (The import preconditions come before it: they may store arriving report documents
// in the database, a write that commits on its own.) Then the period and the
// exercise year.
bool snapshotAndPeriod(RunPreparation& run)
{
    const QSqlDatabase db = run.session.accountingDb();
    // The snapshot is opened before anything else reads the database for this run.
    run.guard.openSnapshot(db);
    run.files.clear();
    RunContext& context = run.context;
    // The context is reset so that nothing from an earlier run, such as another scope's court
    // code, stays in it.
    context = RunContext{};
    context.db = db;
    context.year = run.session.fiscalYear();
    // Throws AppError when the bimester is outside 1..6 or the fiscal year does not read as
    // 1..9999. Text that is not a number becomes 0 and is refused.
    context.period = Period::of(run.choices.bimester, context.year.toInt());
    {
        SqlQuery q(db, QStringLiteral("select mexer from cadcli"));
        q.exec();
        // Blank when CADCLI has no row; later checks read it with toInt and treat a failed read as
        // such.
        context.exerciseYear = q.next() ? q.value(0).toString().trimmed() : QString();
    }
    context.dataDir = Session::localPath(run.session.resolve(QStringLiteral("D")));
    return true;
}

// The LDO documents, for exercises up to 2013.
bool ldoDocumentsPresent(RunPreparation& run)
{
    bool ok = false;
    const int exercise = run.context.exerciseYear.toInt(&ok);
    // An unreadable exercise, or one after 2013, skips the check: "2013" is checked, "2014" is
    // not.
    if (!ok || exercise > 2013)
        return true;
    // Only ticked annexes are checked, in table order, and the first missing file stops the run
    // with that annex's message.
    for (const LdoDocument& doc : ldoDocuments()) {
        if (!run.choices.annexes.contains(QLatin1String(doc.annex)))
            continue;
        if (!QFileInfo::exists(run.context.dataDir + QLatin1String(doc.file))) {
            run.dialogs.message(MsgIcon::Error, QStringLiteral("Anexo ") + QLatin1String(doc.annex), doc.message);
            run.result.outcome = RunOutcome::Stopped;
            return false;
        }
    }
    return true;
}

// Compensated payments must be apportioned to their commitments.
bool compensatedPaymentsApportioned(RunPreparation& run)
{
    bool ok = false;
    const int exercise = run.context.exerciseYear.toInt(&ok);
    SqlQuery q(run.context.db,
               QStringLiteral("SELECT ORDPAG.ORDPG, ORDPAG.ORDPGSEQ, ORDPAG.EMPRESA FROM ORDPAG LEFT JOIN "
                              "RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND "
                              "ORDPAG.COMP='S' AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= ? "
                              "AND EXTRACT(YEAR FROM ORDPAG.DTPAG)=?"));
    // Covers payments from the start of the year up to the bimester's second month, so bimester 2
    // binds month 4. The year binds as a number when exerciseYear reads as one, otherwise as its
    // text.
    q.exec({run.context.period.secondMonth.toInt(), ok ? QVariant(exercise) : QVariant(run.context.exerciseYear)});
    QString list;
    // Each payment adds 'EMPRESA: x OP:y'; with y taken from ORDPGSEQ. An empty list means every
    // compensated payment is apportioned.
    while (q.next())
        list += QStringLiteral("'EMPRESA: ") + q.value(2).toString() + QStringLiteral(" OP:") + q.value(1).toString()
            + QStringLiteral("';");
    if (list.isEmpty())
        return true;
    run.dialogs.message(
        MsgIcon::Error, QStringLiteral("Geração Interrompida!!!"),
        QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!") + CR
            + QStringLiteral("Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                             "\"6-Efetuar Rateio dos cheques p/ empenhos\"")
            + CR + QStringLiteral("Pode haver problema com as seguintes Ordens de Pagamento: ") + CR + list + CR
            + QStringLiteral("Portanto, verifique se não há algo de errado com os movimentos dessas Ordens de "
                             "Pagamento."));
    run.result.outcome = RunOutcome::Stopped;
    return false;
}

// The file kind, the entity, the body's row and its court code, which must be set.
bool scopeHasCourtCode(RunPreparation& run)
{
    const RunChoices& choices = run.choices;
    RunContext& context = run.context;
    const QSqlDatabase& db = context.db;
    context.submissionKind = choices.regeneration ? QStringLiteral("R") : QStringLiteral("O");
    // Set even for a fund scope, whose court code then comes from CADFUNDO instead.
    context.entity = entityNumber(choices.entityItem);
    context.fundScope = choices.fundScope;
    context.fundCode = choices.fundCode;
    QString courtCode;
    QString name;
    {
        std::unique_ptr<SqlQuery> q;
        // A fund scope reads the fund's row, entity "0" reads the main entity named by CADCLI (as
        // generationScopes does for the consolidated scope), and any other entity reads its own
        // row. With no row, code and name stay empty, so the run stops with a message that names
        // nobody.
        if (choices.fundScope) {
            q = std::make_unique<SqlQuery>(db, QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "));
            q->exec({choices.fundCode});
        } else if (context.entity == QLatin1String("0")) {
            q = std::make_unique<SqlQuery>(
                db, QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"));
            q->exec();
        } else {
            q = std::make_unique<SqlQuery>(db, QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"));
            q->exec({context.entity});
        }
        if (q->next()) {
            courtCode = q->text(QStringLiteral("COD_TCE"));
            name = q->text(choices.fundScope ? QStringLiteral("NOMEFUNDO") : QStringLiteral("NOME"));
        }
    }
    // Stored as read, blanks and all, even when the run then stops; bodyName is set only when the
    // check passes.
    context.courtCode = courtCode;
    if (courtCode.trimmed().isEmpty()) {
        if (choices.fundScope)
            return scopeStop(run, QStringLiteral("Código do Orgão TCE/ZQ não definido para o Fundo ") + name
                                      + QStringLiteral("!") + CR + QStringLiteral("Clique no botão Fundos e defina!!!"));
        return scopeStop(run, QStringLiteral("Código do Orgão TCE/ZQ não definido para a entidade ") + name
                                  + QStringLiteral("!"));
    }
    context.bodyName = name;
    return true;
}

// The routines every writer uses, the output folder and the progress bars.
bool filesReady(RunPreparation& run)
{
    RunContext& context = run.context;
    context.file = &run.file;
    context.progress = &run.progress;
    context.courtRevenue = &run.courtRevenue;
    // The path is absolute and ends in "/"; outputFolderGiven already made sure the text is not
    // blank.
    run.file.setOutputFolder(outputFolderPath(run.choices.outputFolder));
    run.file.setProgress(&run.progress);
    int ticked = 0;
    // Counts the writer table entries whose code is ticked, one unit of the overall bar per file
    // writer.
    for (const WriterInfo& w : writerTable())
        if (run.choices.annexes.contains(w.code))
            ++ticked;
    // The file bar was emptied when the run started; each writer fills it.
    run.progress.setOverallRange(ticked);
    run.progress.setOverallValue(0);
    return true;
}

} // namespace

const QList<RunCheck>& runChecks()
{
    // Built once on first use; its order is the order in which prepareRun applies the checks.
    static const QList<RunCheck> checks = {
        {"every ticked annex has its writer", writersAvailable},
        {"the court revenue table is read", courtRevenueRead},
        {"the fund is registered", fundRegistered},
        {"the output folder is given", outputFolderGiven},
        {"carried-over commitments keep last year's classification", carriedOverClassified},
        {"the ticked imports can run", importPreconditions},
        {"the snapshot is open and the period fixed", snapshotAndPeriod},
        {"the LDO documents are there", ldoDocumentsPresent},
        {"compensated payments are apportioned to their commitments", compensatedPaymentsApportioned},
        {"the scope has its court code", scopeHasCourtCode},
        {"the files and the progress are ready", filesReady},
    };
    return checks;
}

bool prepareRun(RunPreparation& run, const char** stoppedAt)
{
    // Checks that already passed keep their effects, such as the open snapshot and the started
    // run, when a later one fails.
    for (const RunCheck& check : runChecks()) {
        if (!check.passes(run)) {
            // stoppedAt may be null when the caller does not need the failing check's name.
            if (stoppedAt)
                *stoppedAt = check.name;
            return false;
        }
    }
    return true;
}

} // namespace tcezq
