#include "generation/GenerationRun.h"

#include "app/AppError.h"
#include "app/Dialogs.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "app/TransactionGuard.h"
#include "archive/ArchiveFolder.h"
#include "archive/RunArchive.h"
#include "generation/GeneratedFiles.h"
#include "generation/RunReconciliation.h"
#include "generation/RunSummary.h"
#include "generation/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/Writer.h"
#include "layout/LayoutCheck.h"
#include "platform/DataPacket.h"
#include "platform/ExclusiveFileLock.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>

namespace tcezq {
namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QChar CR = QLatin1Char('\r');

struct LdoDocument {
    const char* annex;
    const char* file;
    QString message;
};

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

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
    SqlQuery q(db, QStringLiteral("SELECT MIN((SELECT MIN(CASE WHEN A.CFPRO_ANT IS NULL THEN 1 ELSE 2 END) "
                                  "FROM DESPES A WHERE A.FICHA = B.FICHA "
                                  "AND (A.CFPRO_ANT IS NULL OR A.CATEC_ANT IS NULL))) "
                                  "FROM DESDIS B WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211'"));
    q.exec();
    return q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString entityNumber(const QString& entityItem)
{
    bool ok = false;
    const qlonglong n = entityItem.left(4).trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QStringLiteral("0");
}

GenerationRun::GenerationRun(Session& session, Dialogs& dialogs, Progress& progress, GeneratedFiles& files,
                             SubmissionFile& file)
    : session_(session), dialogs_(dialogs), progress_(progress), files_(files), file_(file)
{
}

GenerationRun::~GenerationRun() = default;

void GenerationRun::stop(RunResult& result, const QString& text, const QString& focus)
{
    dialogs_.message(MsgIcon::Warning, kAtencao, text);
    result.outcome = RunOutcome::Stopped;
    result.focus = focus;
}

RunResult GenerationRun::run(const RunChoices& choices)
{
    RunResult result;
    bool locked = false;
    unwritten_.clear();
    started_ = QDateTime::currentDateTime();
    // However the run ends, the read snapshot and the folder's lock end with it.
    struct EndSnapshot {
        std::unique_ptr<TransactionGuard>& guard;
        std::unique_ptr<ExclusiveFileLock>& folderLock;
        ~EndSnapshot()
        {
            guard.reset();
            folderLock.reset();
        }
    } endSnapshot{snapshot_, folderLock_};
    // Both bars start empty: nothing of the previous run's progress stays on them
    // while this one validates and asks.
    progress_.setFileRange(0);
    progress_.setFileValue(0);
    progress_.setOverallRange(0);
    progress_.setOverallValue(0);
    bool importsStarted = false;
    bool archiveTried = false;
    try {
        if (!validate(choices, result))
            return result;

        // 12. Lock the panel.
        if (lock_)
            lock_->lock();
        locked = true;
        progress_.pump();

        // 13. The writers.
        writeFiles(choices);
        snapshot_.reset();
        const QString layoutLine = checkLayouts(result);
        const QString reconciliationLine = reconcileRunFiles(files_, file_.outputFolder(), result);
        // The copy in the archive, right after the files are in place; its manifest's
        // ending is corrected should the imports end the run otherwise.
        archiveTried = true;
        const QString archiveLine = archiveFiles(choices, result, archive::RunEnding::Finished);
        // The files are checked and copied: another run may write into the folder.
        folderLock_.reset();

        countFiles(result);

        // 14. The court-database imports.
        bool summary = true;
        if (imports_ && !choices.imports.isEmpty()) {
            importsStarted = true;
            imports_->setStopCheck([this] {
                progress_.pump();
                return stop_ && stop_->load();
            });
            summary = imports_->run(choices, context_, dialogs_);
        }
        collectImports(choices, importsStarted, result);

        // An import step that ended the run early is its failure.
        if (!summary)
            recordArchivedEnding(result, archive::RunEnding::Failed);

        // 15. Restore.
        if (imports_)
            imports_->close();
        if (lock_)
            lock_->unlock();
        locked = false;
        progress_.pump();

        // 16. The summary.
        QString layoutText = layoutLine.isEmpty() ? QString() : CR + layoutLine;
        if (!archiveLine.isEmpty())
            layoutText += CR + archiveLine;
        layoutText += summaryLines(result, int(choices.annexes.size()), true);
        if (!reconciliationLine.isEmpty())
            layoutText += CR + reconciliationLine;
        if (!summary) {
            result.outcome = RunOutcome::Ended;
        } else if (file_.error2() == 1 || (imports_ && imports_->hadErrors())) {
            dialogs_.message(MsgIcon::Error, QStringLiteral("ERRO"),
                             QStringLiteral("Arquivos Gerados com Erro!") + layoutText);
            result.outcome = RunOutcome::WithErrors;
        } else {
            dialogs_.message(MsgIcon::Information, kAtencao,
                             QStringLiteral("Arquivos Gerados com Sucesso!") + layoutText);
            result.outcome = RunOutcome::Success;
        }
    } catch (const AppError& e) {
        // A database or file error, or the person's request to stop, ends the run
        // where it happened. The file being written is dropped and the folder keeps
        // the earlier run's file and log; the panel is given back so that the person
        // can correct and run again.
        file_.abandon();
        snapshot_.reset();
        if (imports_)
            imports_->close();
        if (locked && lock_)
            lock_->unlock();
        const bool interrupted = dynamic_cast<const RunInterrupted*>(&e) != nullptr;
        QString text = e.message();
        if (!unwritten_.isEmpty())
            text += CR + QStringLiteral("Arquivos não gravados: ") + unwritten_.join(QStringLiteral(", "))
                + QLatin1Char('.');
        // An error among the imports: what became of each, those that ran, the one the
        // error ended and those not reached.
        result.notWritten = unwritten_;
        countFiles(result);
        collectImports(choices, importsStarted, result);
        if (importsStarted)
            text += summaryLines(result, 0, false);
        // The files this run put in place before it stopped are archived too: the
        // archive records what the folder holds, and how the run ended.
        const archive::RunEnding ending = interrupted ? archive::RunEnding::Interrupted : archive::RunEnding::Failed;
        if (archiveTried) {
            recordArchivedEnding(result, ending);
        } else if (const QString archiveLine = archiveFiles(choices, result, ending); !archiveLine.isEmpty()) {
            text += CR + archiveLine;
        }
        folderLock_.reset();
        dialogs_.message(interrupted ? MsgIcon::Warning : MsgIcon::Error,
                         interrupted ? kAtencao : QStringLiteral("Erro"), text);
        result.outcome = interrupted ? RunOutcome::Interrupted : RunOutcome::Failed;
        result.error = text;
    }
    result.errorLogLines = file_.errorLines();
    return result;
}

bool GenerationRun::validate(const RunChoices& choices, RunResult& result)
{
    const QSqlDatabase db = session_.conexao();

    // A ticked annex whose writer this version does not have is refused up front.
    for (const QString& code : choices.annexes) {
        const WriterInfo* w = findWriter(code);
        if (!w || !w->make) {
            dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                             QStringLiteral("O arquivo \"%1\" ainda não está disponível nesta versão.")
                                 .arg(w ? w->caption : code));
            result.outcome = RunOutcome::Stopped;
            return false;
        }
    }

    // 1. The court revenue table, read afresh.
    courtRevenue_ = DataPacket::readFile(
        Session::localPath(session_.resolve(QStringLiteral("TD")) + QStringLiteral("CODRE_TCE_ZQ.XML")));
    file_.resetError2();

    // 2. The fund.
    if (choices.fundScope) {
        if (choices.fundCode.trimmed().isEmpty()) {
            stop(result, QStringLiteral("Informe o Fundo!"), QStringLiteral("edfundo"));
            result.scopeStop = true;
            return false;
        }
        if (!hasRow(db, QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "), {choices.fundCode})) {
            stop(result, QStringLiteral("Fundo não Cadastrado!"), QStringLiteral("edfundo"));
            result.scopeStop = true;
            return false;
        }
    }

    // 3. The output folder.
    if (choices.outputFolder.trimmed().isEmpty()) {
        stop(result, QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"), QStringLiteral("edtLocal"));
        return false;
    }

    // 4. Carried-over commitments (the commitments of the budget lines of balance
    // group 3211) must keep last year's classification: a missing functional code is
    // named before a missing economic category. Both are found in one pass that
    // starts from the few budget lines of the group and reads their commitments
    // through the budget-line index, whatever the engine's statistics say: 1 when a
    // commitment lacks its functional code, else 2 when one lacks its category.
    switch (carriedOverWithoutClassification(db)) {
    case 1:
        stop(result, QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"));
        return false;
    case 2:
        stop(result, QStringLiteral("Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!"));
        return false;
    default:
        break;
    }

    // 5. The import preconditions.
    if (imports_ && !choices.imports.isEmpty()) {
        if (!imports_->checkPreconditions(choices, dialogs_)) {
            result.outcome = RunOutcome::Stopped;
            return false;
        }
    }

    // 6. From here to the last file the run reads one snapshot of the accounting
    // database: entries posted while the run goes cannot make its files disagree with
    // each other. (The import preconditions come before it: they may store arriving
    // report documents in the database, a write that commits on its own.)
    snapshot_ = std::make_unique<TransactionGuard>(db);

    // Period, exercise year.
    files_.clear();
    context_ = RunContext{};
    context_.db = db;
    context_.ano = session_.ano();
    context_.period = BimesterPeriod::of(choices.bimester, context_.ano.toInt());
    context_.bim = context_.period.bim;
    {
        SqlQuery q(db, QStringLiteral("select mexer from cadcli"));
        q.exec();
        context_.mexer = q.next() ? q.value(0).toString().trimmed() : QString();
    }
    context_.dataDir = Session::localPath(session_.resolve(QStringLiteral("D")));

    // 7. The LDO documents, for exercises up to 2013.
    bool mexerOk = false;
    const int mexer = context_.mexer.toInt(&mexerOk);
    if (mexerOk && mexer <= 2013) {
        for (const LdoDocument& doc : ldoDocuments()) {
            if (!choices.annexes.contains(QLatin1String(doc.annex)))
                continue;
            if (!QFileInfo::exists(context_.dataDir + QLatin1String(doc.file))) {
                dialogs_.message(MsgIcon::Error, QStringLiteral("Anexo ") + QLatin1String(doc.annex), doc.message);
                result.outcome = RunOutcome::Stopped;
                return false;
            }
        }
    }

    // 8. Compensated payments must be apportioned to their commitments.
    {
        SqlQuery q(db, QStringLiteral("SELECT ORDPAG.ORDPG, ORDPAG.ORDPGSEQ, ORDPAG.EMPRESA FROM ORDPAG LEFT JOIN "
                                      "RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND "
                                      "ORDPAG.COMP='S' AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= ? "
                                      "AND EXTRACT(YEAR FROM ORDPAG.DTPAG)=?"));
        q.exec({context_.period.secondMonth.toInt(), mexerOk ? QVariant(mexer) : QVariant(context_.mexer)});
        QString list;
        while (q.next())
            list += QStringLiteral("'EMPRESA: ") + q.value(2).toString() + QStringLiteral(" OP:")
                + q.value(1).toString() + QStringLiteral("';");
        if (!list.isEmpty()) {
            dialogs_.message(
                MsgIcon::Error, QStringLiteral("Geração Interrompida!!!"),
                QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!") + CR
                    + QStringLiteral("Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                                     "\"6-Efetuar Rateio dos cheques p/ empenhos\"")
                    + CR + QStringLiteral("Pode haver problema com as seguintes Ordens de Pagamento: ") + CR + list
                    + CR
                    + QStringLiteral("Portanto, verifique se não há algo de errado com os movimentos dessas Ordens de "
                                     "Pagamento."));
            result.outcome = RunOutcome::Stopped;
            return false;
        }
    }

    // 9. File kind, entity, the body's row and court code.
    context_.tipo = choices.regeneration ? QStringLiteral("R") : QStringLiteral("O");
    context_.empresa = entityNumber(choices.entityItem);
    context_.fundScope = choices.fundScope;
    context_.fundCode = choices.fundCode;
    QString codTce;
    QString name;
    {
        std::unique_ptr<SqlQuery> q;
        if (choices.fundScope) {
            q = std::make_unique<SqlQuery>(db, QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "));
            q->exec({choices.fundCode});
        } else if (context_.empresa == QLatin1String("0")) {
            q = std::make_unique<SqlQuery>(
                db, QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"));
            q->exec();
        } else {
            q = std::make_unique<SqlQuery>(db, QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"));
            q->exec({context_.empresa});
        }
        if (q->next()) {
            codTce = q->text(QStringLiteral("COD_TCE"));
            name = q->text(choices.fundScope ? QStringLiteral("NOMEFUNDO") : QStringLiteral("NOME"));
        }
    }
    context_.codorgao = codTce;

    // 10. The court code must be set.
    if (codTce.trimmed().isEmpty()) {
        if (choices.fundScope)
            stop(result, QStringLiteral("Código do Orgão TCE/ZQ não definido para o Fundo ") + name
                             + QStringLiteral("!") + CR + QStringLiteral("Clique no botão Fundos e defina!!!"));
        else
            stop(result, QStringLiteral("Código do Orgão TCE/ZQ não definido para a entidade ") + name
                             + QStringLiteral("!"));
        result.scopeStop = true;
        return false;
    }

    // 11. Name, progress.
    context_.nomeorgao = name;
    context_.file = &file_;
    context_.progress = &progress_;
    context_.courtRevenue = &courtRevenue_;
    file_.setOutputFolder(withSeparator(Session::localPath(choices.outputFolder)));
    file_.setProgress(&progress_);
    int ticked = 0;
    for (const WriterInfo& w : writerTable())
        if (choices.annexes.contains(w.code))
            ++ticked;
    // The file bar was emptied when the run started; each writer fills it.
    progress_.setOverallRange(ticked);
    progress_.setOverallValue(0);
    return true;
}

void GenerationRun::writeFiles(const RunChoices& choices)
{
    const QString folder = file_.outputFolder();
    const QFileInfo folderInfo(QDir::cleanPath(folder)); // "file/" would not even exist
    if (!folderInfo.exists())
        throw AppError(QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(folder)));
    if (!folderInfo.isDir())
        throw AppError(QStringLiteral("%1 não é uma pasta.").arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));

    // One run at a time writes into a folder: two would mix their files and logs, and
    // the files are held until they are checked and archived. The system holds the lock
    // for this process and lets it go when the process ends, however it ends; a lock
    // file left behind never keeps a run out.
    folderLock_ = std::make_unique<ExclusiveFileLock>(QDir(folder).filePath(QStringLiteral(".tcezq-geracao.lock")));
    if (const ExclusiveFileLock::Outcome taken = folderLock_->tryLock(); taken != ExclusiveFileLock::Outcome::Taken) {
        folderLock_.reset();
        if (taken == ExclusiveFileLock::Outcome::HeldElsewhere)
            throw AppError(QStringLiteral("Outra geração está gravando arquivos na pasta %1. Aguarde o fim dela e "
                                          "gere os arquivos de novo.")
                               .arg(QDir::toNativeSeparators(folder)));
        throw AppError(QStringLiteral("Não foi possível gravar na pasta %1.").arg(QDir::toNativeSeparators(folder)));
    }

    QList<const WriterInfo*> ticked;
    for (const WriterInfo& w : writerTable())
        if (choices.annexes.contains(w.code))
            ticked.append(&w);
    unwritten_.clear();
    for (const WriterInfo* w : ticked)
        unwritten_.append(fileKey(*w, context_.bim, context_.ano) + QStringLiteral(".TXT"));

    file_.setStopRequest(stop_);
    int done = 0;
    for (const WriterInfo* w : ticked) {
        if (stop_ && stop_->load())
            throw RunInterrupted();
        std::unique_ptr<Writer> writer = w->make();
        writer->write(context_, fileKey(*w, context_.bim, context_.ano));
        unwritten_.removeFirst();
        progress_.setOverallValue(++done);
        progress_.pump();
    }
}

void GenerationRun::countFiles(RunResult& result) const
{
    result.filesWritten = 0;
    for (const GeneratedFileRow& row : files_.rows())
        if (row.state != GeneratedFileState::Filling && row.state != GeneratedFileState::Problems)
            ++result.filesWritten;
    result.filesWithErrors = file_.filesWithErrors();
}

void GenerationRun::collectImports(const RunChoices& choices, bool started, RunResult& result) const
{
    result.imports.clear();
    if (!imports_ || choices.imports.isEmpty())
        return;
    if (started) {
        result.imports = imports_->outcomes();
        return;
    }
    for (const QString& annex : choices.imports)
        result.imports << ImportResult{annex, ImportStatus::NotRun};
}

QString GenerationRun::checkLayouts(RunResult& result)
{
    const QString folder = file_.outputFolder();
    int inOrder = 0;
    for (int i = 0; i < files_.count(); ++i) {
        const GeneratedFileRow& row = files_.row(i);
        if (row.state == GeneratedFileState::Filling || row.state == GeneratedFileState::Problems)
            continue;
        const layout::LayoutCheck check = layout::checkLayoutFile(folder + row.name, row.name);
        files_.setLayoutCheck(i, check.ok(), layout::layoutReport(check));
        result.layoutProblems += check.unexplained() + (check.readError.isEmpty() ? 0 : 1);
        if (check.ok())
            ++inOrder;
        else
            result.outOfLayout << row.name;
        progress_.pump();
    }
    if (inOrder == 0 && result.outOfLayout.isEmpty())
        return QString();
    QString line = QStringLiteral("Verificação do leiaute: %1 %2 em ordem")
                       .arg(inOrder)
                       .arg(inOrder == 1 ? QStringLiteral("arquivo") : QStringLiteral("arquivos"));
    if (!result.outOfLayout.isEmpty())
        line += QStringLiteral(", %1 fora do leiaute (%2)")
                    .arg(result.outOfLayout.size())
                    .arg(result.outOfLayout.join(QStringLiteral(", ")));
    return line + QLatin1Char('.');
}

QString GenerationRun::archiveFiles(const RunChoices& choices, RunResult& result, archive::RunEnding ending)
{
    archive::ArchivedRun run;
    for (const WriterInfo& w : writerTable()) {
        if (!choices.annexes.contains(w.code))
            continue;
        const QString key = fileKey(w, context_.bim, context_.ano);
        const QString name = key + QStringLiteral(".TXT");
        for (const GeneratedFileRow& row : files_.rows()) {
            if (row.name.compare(name, Qt::CaseInsensitive) != 0 || row.state == GeneratedFileState::Filling
                || row.state == GeneratedFileState::Problems)
                continue;
            archive::ArchivedFile file;
            file.annex = w.code;
            file.name = row.name;
            file.logName = QStringLiteral("log_erro_") + key + QStringLiteral(".dat");
            run.files << file;
            break;
        }
    }
    if (run.files.isEmpty())
        return QString();
    run.exercise = context_.ano;
    run.bimester = choices.bimester;
    run.regeneration = choices.regeneration;
    run.scope = choices.fundScope ? QStringLiteral("Fundo ") + choices.fundCode.trimmed() : choices.entityItem;
    run.courtCode = context_.codorgao.trimmed();
    run.bodyName = context_.nomeorgao.trimmed();
    run.annexes = choices.annexes;
    run.imports = choices.imports;
    run.started = started_;
    run.finished = QDateTime::currentDateTime();
    run.version = QStringLiteral(TCEZQ_VERSION);
    run.ending = ending;
    QString error;
    try {
        const archive::RunArchive store(archive::archiveFolder(session_));
        result.archivedRun = store.store(run, file_.outputFolder(), &error).id;
    } catch (const AppError& e) {
        error = e.message();
    }
    progress_.pump();
    if (!result.archivedRun.isEmpty())
        return QString();
    result.archiveError = error;
    return QStringLiteral("Os arquivos foram gravados, mas não foi possível guardar a cópia no histórico: %1.")
        .arg(error);
}

void GenerationRun::recordArchivedEnding(const RunResult& result, archive::RunEnding ending)
{
    if (result.archivedRun.isEmpty())
        return;
    try {
        // A manifest that cannot be rewritten keeps "finished": the copy itself is whole.
        archive::RunArchive(archive::archiveFolder(session_))
            .recordEnding(result.archivedRun, ending, QDateTime::currentDateTime());
    } catch (const AppError&) {
    }
}

} // namespace tcezq
