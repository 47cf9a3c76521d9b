// tcezq-cli gerar: the generation run without a window.
#include "platform/AppError.h"
#include "app/ProgramFolder.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "cli/Commands.h"
#include "cli/EveryScopeReport.h"
#include "cli/Options.h"
#include "cli/TerminalDialogs.h"
#include "cli/TerminalProgress.h"
#include "cli/TerminalWaitNotice.h"
#include "courtdb/CourtImport.h"
#include "courtdb/ImportTable.h"
#include "generation/EveryScopeRun.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/OutputFolder.h"
#include "generation/SubmissionFile.h"
#include "generation/Writer.h"

#include <QDir>

namespace tcezq::cli {
namespace {

// "DES,REC,...,37": the annex codes as the writer table lists them.
QString annexCodeList()
{
    // Codes come in writersAsListed order; in this file the list is used only in the unknown-annex
    // message.
    QStringList codes;
    for (const WriterInfo* w : writersAsListed())
        codes << w->code;
    return codes.join(QLatin1Char(','));
}

// Splits on commas, drops empty pieces, and trims and upper-cases each one. For example, " des,
// ,rec" gives DES and REC, and an empty text gives an empty list.
QStringList splitList(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << part.trimmed().toUpper();
    return out;
}

bool parseAnnexes(const QString& text, QStringList& annexes, QString& error)
{
    annexes.clear();
    const QStringList items = splitList(text);
    // Reached when --anexos has an empty value or only commas.
    if (items.isEmpty()) {
        error = QStringLiteral("--anexos sem nenhum anexo: diga quais (DES,REC,...) ou todos");
        return false;
    }
    if (items == QStringList{QStringLiteral("TODOS")}) {
        for (const WriterInfo& w : writerTable())
            if (w.make)
                annexes << w.code;
        return true;
    }
    for (const QString& item : items) {
        const WriterInfo* w = findWriter(item);
        // A writer that findWriter returns is still refused when the item equals its box name, so
        // a box name is not accepted in place of a code.
        if (!w || w->boxName.compare(item, Qt::CaseInsensitive) == 0) {
            error = QStringLiteral("anexo desconhecido: %1 (use %2 ou todos)").arg(item, annexCodeList());
            return false;
        }
        // Duplicates are dropped and the first occurrence keeps its place: REC,DES,REC gives REC,
        // DES.
        if (!annexes.contains(w->code))
            annexes << w->code;
    }
    return true;
}

bool parseImports(const QString& text, QStringList& imports, QString& error)
{
    imports.clear();
    const QStringList items = splitList(text);
    // Unlike --anexos, an empty or comma-only value is no error here: it returns true with an
    // empty import list.
    if (items == QStringList{QStringLiteral("TODOS")}) {
        imports = importCodes();
        return true;
    }
    for (QString item : items) {
        // A single character is padded to two before the check against importCodes, so --importar
        // 3 is taken as 03.
        if (item.size() == 1)
            item.prepend(QLatin1Char('0'));
        if (!importCodes().contains(item)) {
            error = QStringLiteral("importação desconhecida: %1 (use %2 ou todos)")
                        .arg(item, importCodes().join(QLatin1Char(',')));
            return false;
        }
        if (!imports.contains(item))
            imports << item;
    }
    return true;
}

QString stateWord(GeneratedFileState s)
{
    switch (s) {
    case GeneratedFileState::Success: return QStringLiteral("sucesso");
    case GeneratedFileState::WithErrors: return QStringLiteral("com erros");
    case GeneratedFileState::Filling: return QStringLiteral("sendo preenchido");
    case GeneratedFileState::Problems: return QStringLiteral("não gravado");
    case GeneratedFileState::OutOfLayout: return QStringLiteral("fora do leiaute");
    }
    return QString();
}

void printList(const GeneratedFiles& files)
{
    // With no generated files nothing is printed, not even the header.
    if (files.count() == 0)
        return;
    // The header and the rows share the same widths: name and date flush left, lines and size
    // flush right.
    print(stdout, QStringLiteral("%1 %2 %3 %4 %5\n")
                      .arg(QStringLiteral("Arquivo Gerado"), -16)
                      .arg(QStringLiteral("Linhas"), 8)
                      .arg(QStringLiteral("Data"), -10)
                      .arg(QStringLiteral("Tamanho"), 9)
                      .arg(QStringLiteral("Situação")));
    for (int i = 0; i < files.count(); ++i) {
        const GeneratedFileRow& r = files.row(i);
        print(stdout, QStringLiteral("%1 %2 %3 %4 %5\n")
                          .arg(r.name, -16)
                          .arg(r.lines, 8)
                          .arg(r.date, -10)
                          .arg(r.size, 9)
                          .arg(stateWord(r.state)));
    }
    // What is out of layout, line by line.
    for (const GeneratedFileRow& r : files.rows())
        if (r.state == GeneratedFileState::OutOfLayout)
            print(stdout, QLatin1Char('\n') + r.layoutReport);
}

// The exit status of gerar --todas: that of its worst scope, read as a single run's.
int exitStatus(RunOutcome outcome)
{
    // Stopped, Failed, Ended and any other outcome give 2, the same mapping as the single-run
    // switch at the end of gerar.
    switch (outcome) {
    case RunOutcome::Success: return 0;
    case RunOutcome::WithErrors: return 1;
    case RunOutcome::Interrupted: return 130;
    default: return 2;
    }
}

} // namespace

// The steps run in order: options are checked and turned into RunChoices before anything is
// opened, then the configuration, then startup, which yields the entity list, and only then the
// run. Each problem found before the run returns through usage or with status 2.
int gerar(const QStringList& args, const std::atomic<bool>& stop)
{
    const Options opts(args,
                       {QStringLiteral("programa"), QStringLiteral("bimestre"), QStringLiteral("entidade"),
                        QStringLiteral("fundo"), QStringLiteral("saida"), QStringLiteral("anexos"),
                        QStringLiteral("importar"), QStringLiteral("rcl")},
                       {QStringLiteral("regeracao"), QStringLiteral("sim"), QStringLiteral("nao"),
                        QStringLiteral("todas")});
    // An unknown option, a stray argument or a valued option without its value stops here.
    if (!opts.ok())
        return usage(opts.error());
    if (opts.has(QStringLiteral("sim")) && opts.has(QStringLiteral("nao")))
        return usage(QStringLiteral("use --sim ou --nao, não os dois"));
    if (opts.has(QStringLiteral("entidade")) && opts.has(QStringLiteral("fundo")))
        return usage(QStringLiteral("use --entidade ou --fundo, não os dois"));
    const bool everyScope = opts.has(QStringLiteral("todas"));
    if (everyScope && (opts.has(QStringLiteral("entidade")) || opts.has(QStringLiteral("fundo"))))
        return usage(QStringLiteral("--todas gera o consolidado, as entidades e os fundos: não use com --entidade "
                                    "ou --fundo"));
    // The court database keeps the body's figures once per bimester: importing them
    // once per scope would only replace the same rows again.
    if (everyScope && opts.has(QStringLiteral("importar")))
        return usage(QStringLiteral("--importar não combina com --todas: a importação preenche o banco do Kelu uma "
                                    "vez por bimestre, não por escopo; importe numa geração à parte"));

    RunChoices choices;
    bool ok = false;
    // Without --bimestre, bimester 1 is generated. A value that is not a number fails toInt and is
    // refused, just like 0 or 7.
    choices.bimester = opts.value(QStringLiteral("bimestre"), QStringLiteral("1")).toInt(&ok);
    if (!ok || choices.bimester < 1 || choices.bimester > 6)
        return usage(QStringLiteral("--bimestre deve ser de 1 a 6"));
    choices.regeneration = opts.has(QStringLiteral("regeracao"));
    // fundScope only records that --fundo was given; its value goes to fundCode, which is empty
    // when the option is absent.
    choices.fundScope = opts.has(QStringLiteral("fundo"));
    choices.fundCode = opts.value(QStringLiteral("fundo"));
    // Entity 0 is the consolidated scope and the default. The upper bound is 9999 because the
    // number is matched as four digits below.
    const QString entity = opts.value(QStringLiteral("entidade"), QStringLiteral("0"));
    const int entityNumber = entity.toInt(&ok);
    if (!ok || entityNumber < 0 || entityNumber > 9999)
        return usage(QStringLiteral("--entidade deve ser um número (0 = consolidado)"));
    // A relative --saida is the working folder's, as any path given on the command line.
    choices.outputFolder = opts.value(QStringLiteral("saida"));
    // For example, --saida out run from /home/u/x becomes /home/u/x/out/ with a trailing slash.
    // Without --saida the folder stays empty.
    if (!choices.outputFolder.isEmpty())
        choices.outputFolder = QDir(choices.outputFolder).absolutePath() + QLatin1Char('/');
    QString error;
    if (opts.has(QStringLiteral("anexos"))) {
        if (!parseAnnexes(opts.value(QStringLiteral("anexos")), choices.annexes, error))
            return usage(error);
    } else {
        // Without --anexos, the default is every writer with make set that is not annual.
        for (const WriterInfo& w : writerTable())
            if (!w.annual && w.make)
                choices.annexes << w.code;
    }
    if (opts.has(QStringLiteral("importar")) && !parseImports(opts.value(QStringLiteral("importar")), choices.imports, error))
        return usage(error);

    // Stays -1 when --rcl is absent. After trimming and lower-casing, impresso gives 0 and
    // anterior gives 1; the choice is handed to the dialogs through setChoice.
    int rclChoice = -1;
    if (opts.has(QStringLiteral("rcl"))) {
        const QString rcl = opts.value(QStringLiteral("rcl")).trimmed().toLower();
        if (rcl == QLatin1String("impresso"))
            rclChoice = 0;
        else if (rcl == QLatin1String("anterior"))
            rclChoice = 1;
        else
            return usage(QStringLiteral("--rcl deve ser impresso ou anterior"));
    }

    // This is the answer handed to TerminalDialogs; with neither --sim nor --nao it is Ask.
    const Answer answer = opts.has(QStringLiteral("sim")) ? Answer::Yes
        : opts.has(QStringLiteral("nao"))                 ? Answer::No
                                                          : Answer::Ask;
    TerminalDialogs dialogs(answer);
    dialogs.setChoice(rclChoice);
    Session session(programFolder(opts.value(QStringLiteral("programa"))));
    // The configuration first, as verificar checks it: a missing or damaged QUBA.INI
    // is named as such, not as the files it fails to point at.
    const QStringList problems = configurationProblems(session);
    for (const QString& p : problems)
        print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(terminalText(p)));
    if (!problems.isEmpty())
        return 2;
    try {
        // Startup can throw AppError, and a quit request can show up in its result or be recorded
        // by the dialogs, so both are checked.
        const StartupResult start = runStartup(session, dialogs);
        if (start.quitRequested || dialogs.quitRequested())
            return 2;
        // For example, entity 12 gives the prefix "0012 - ". If several startup items start with
        // it, the last one wins.
        const QString prefix = QString::number(entityNumber).rightJustified(4, QLatin1Char('0')) + QStringLiteral(" - ");
        for (const QString& item : start.entities)
            if (item.startsWith(prefix))
                choices.entityItem = item;
        // An entity number missing from the startup list is reported here, before any file is
        // opened for writing.
        if (choices.entityItem.isEmpty()) {
            print(stderr, QStringLiteral("tcezq-cli: entidade %1 não cadastrada\n").arg(entityNumber));
            return 2;
        }
    } catch (const AppError& e) {
        print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(terminalText(e.message())));
        return 2;
    }

    // files is shared: SubmissionFile, GenerationRun and EveryScopeRun are all given it, and
    // printList reads it after each run.
    GeneratedFiles files;
    SubmissionFile file(files, outputFolderPath(choices.outputFolder));
    TerminalProgress progress;
    GenerationRun run(session, dialogs, progress, files, file);
    // stop belongs to the caller and is set from the signal thread. The run keeps only its
    // address, so the flag must outlive run.
    run.setStopRequest(&stop);
    TerminalWaitNotice wait;
    // The import steps are attached even without --importar; choices.imports is then empty.
    CourtImport imports(session, &wait);
    run.setImportSteps(&imports);
    if (everyScope) {
        // EveryScopeRun drives the same GenerationRun once per scope, so the progress and file
        // list are printed per scope from the callbacks.
        EveryScopeRun every(session, run, files, dialogs);
        every.setStopRequest(&stop);
        every.setScopeStarted([](const ScopeReport& r) { print(stdout, scopeHeading(r)); });
        every.setScopeDone([&](const ScopeReport& r) {
            // Scopes that did not run print nothing here; their reason appears only in the closing
            // table.
            if (r.state != ScopeState::Ran)
                return;
            // The progress line is finished first so the file list starts on a line of its own.
            progress.finish();
            printList(files);
        });
        const QList<ScopeReport> reports = every.run(choices);
        print(stdout, scopeTable(reports));
        // The status is that of the worst scope: for example, one scope with errors among
        // successes gives 1.
        return exitStatus(every.worstOutcome());
    }
    const RunResult result = run.run(choices);
    // The progress is closed and the file list printed whatever the outcome, before the status is
    // chosen.
    progress.finish();
    printList(files);
    // 0 for success, 1 for files written with errors, 130 for an interrupted run, and 2 for every
    // other outcome.
    switch (result.outcome) {
    case RunOutcome::Success: return 0;
    case RunOutcome::WithErrors: return 1;
    case RunOutcome::Interrupted: return 130;
    default: return 2;
    }
}

} // namespace tcezq::cli
