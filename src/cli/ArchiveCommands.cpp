// tcezq-cli historico and comparar: the local archive of generation runs and its check
// against the manifests, and what changed in an annex from one run to another.
#include "platform/AppError.h"
#include "archive/ArchiveCheck.h"
#include "archive/FileComparison.h"
#include "archive/RunArchive.h"
#include "archive/RunComparison.h"
#include "cli/ArchiveFolderOption.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/TerminalDialogs.h"
#include "generation/Writer.h"

#include <QDir>
#include <QFileInfo>

namespace tcezq::cli {

int historico(const QStringList& args)
{
    const Options opts(args, {QStringLiteral("programa"), QStringLiteral("bimestre"), QStringLiteral("anexo")},
                       {QStringLiteral("verificar")});
    if (!opts.ok())
        return usage(opts.error());
    int bimester = 0;
    if (opts.has(QStringLiteral("bimestre"))) {
        bool ok = false;
        // The ok flag rejects text that is not a number, and the range check rejects 0, which
        // would otherwise mean no filter.
        bimester = opts.value(QStringLiteral("bimestre")).toInt(&ok);
        if (!ok || bimester < 1 || bimester > 6)
            return usage(QStringLiteral("--bimestre deve ser de 1 a 6"));
    }
    QString annex;
    if (opts.has(QStringLiteral("anexo"))) {
        // The annex goes through findWriter, so whatever form it accepts is turned into the
        // writer's code, and run.file then matches on that code.
        const WriterInfo* w = findWriter(opts.value(QStringLiteral("anexo")).trimmed());
        if (!w)
            return usage(QStringLiteral("anexo desconhecido: %1").arg(opts.value(QStringLiteral("anexo"))));
        annex = w->code;
    }
    const QString folder = archiveFolderFor(opts);
    // Status 2 marks a command that could not run, as distinct from 1 for a check that found
    // problems.
    if (folder.isEmpty())
        return 2;
    // The runs the filters keep; a damaged folder, whose bimester and annexes are not
    // known, always.
    const archive::ArchiveListing all = archive::RunArchive(folder).listing();
    archive::ArchiveListing shown;
    shown.damaged = all.damaged;
    for (const archive::ArchivedRun& run : all.runs)
        if ((!bimester || run.bimester == bimester) && (annex.isEmpty() || run.file(annex)))
            shown.runs << run;

    if (opts.has(QStringLiteral("verificar"))) {
        // The check covers only the runs the filters kept, plus every damaged folder; a check that
        // finds a problem exits with status 1.
        const archive::ArchiveCheck check = archive::checkArchive(shown);
        print(stdout, archive::archiveCheckReport(check));
        return check.ok() ? 0 : 1;
    }
    for (const archive::ArchivedRun& run : shown.runs)
        print(stdout, QStringLiteral("%1  %2\n").arg(run.id, -28).arg(run.line()));
    for (const archive::DamagedRun& damaged : shown.damaged)
        print(stdout, damaged.line() + QLatin1Char('\n'));
    if (shown.runs.isEmpty() && shown.damaged.isEmpty())
        print(stdout, QStringLiteral("Nenhuma geração guardada no histórico (%1).\n").arg(QDir::toNativeSeparators(folder)));
    return 0;
}

int comparar(const QStringList& args)
{
    const Options opts(args,
                       {QStringLiteral("programa"), QStringLiteral("anexo"), QStringLiteral("de"),
                        QStringLiteral("para"), QStringLiteral("pasta")},
                       {});
    if (!opts.ok())
        return usage(opts.error());
    if (!opts.has(QStringLiteral("anexo")))
        return usage(QStringLiteral("comparar: informe o anexo (--anexo EMP)"));
    const WriterInfo* w = findWriter(opts.value(QStringLiteral("anexo")).trimmed());
    if (!w)
        return usage(QStringLiteral("anexo desconhecido: %1").arg(opts.value(QStringLiteral("anexo"))));
    const QString annex = w->code;
    // --pasta compares the latest run with a folder, so naming runs with --de or --para would
    // contradict it.
    if (opts.has(QStringLiteral("pasta")) && (opts.has(QStringLiteral("de")) || opts.has(QStringLiteral("para"))))
        return usage(QStringLiteral("--pasta compara a última geração com a pasta: não use com --de ou --para"));
    // --para alone is refused, while --de alone takes the latest run of the annex as the newer
    // side.
    if (opts.has(QStringLiteral("para")) && !opts.has(QStringLiteral("de")))
        return usage(QStringLiteral("--para pede também --de"));

    const QString folder = archiveFolderFor(opts);
    if (folder.isEmpty())
        return 2;
    const archive::ArchiveListing listing = archive::RunArchive(folder).listing();
    const QList<archive::ArchivedRun>& runs = listing.runs;
    // Finds a run by id among the readable runs. A damaged folder with that id, or an unknown id,
    // prints why and yields nullptr. The pointer refers into listing, which outlives every use of
    // it.
    const auto named = [&](const QString& id) -> const archive::ArchivedRun* {
        for (const archive::ArchivedRun& r : runs)
            if (r.id == id)
                return &r;
        for (const archive::DamagedRun& d : listing.damaged)
            if (d.id == id) {
                print(stderr, QStringLiteral("tcezq-cli: a geração %1 não pode ser comparada: %2\n").arg(id, d.reason));
                return nullptr;
            }
        print(stderr, QStringLiteral("tcezq-cli: geração %1 não está no histórico\n").arg(id));
        return nullptr;
    };
    // True only for a run that was found and that wrote the annex; a null run gives false without
    // a second message, since named has already printed one.
    const auto withAnnex = [&](const archive::ArchivedRun* run) {
        if (run && !run->file(annex)) {
            print(stderr, QStringLiteral("tcezq-cli: a geração %1 não tem o anexo %2\n").arg(run->id, annex));
            return false;
        }
        return run != nullptr;
    };
    // A run whose files do not agree with its manifest is not compared.
    const auto agrees = [&](const archive::ArchivedRun& run) {
        const QString refusal = archive::comparisonRefusal(run);
        if (!refusal.isEmpty())
            print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(refusal));
        return refusal.isEmpty();
    };

    // The newer side: the run named by --para, or the latest run of the annex.
    const archive::ArchivedRun* newer = nullptr;
    if (opts.has(QStringLiteral("para"))) {
        newer = named(opts.value(QStringLiteral("para")));
        if (!withAnnex(newer))
            return 2;
    } else {
        // runs is newest first, so the first run with the annex is the latest one.
        for (const archive::ArchivedRun& r : runs)
            if (r.file(annex)) {
                newer = &r;
                break;
            }
        // With --de, a missing newer side is reported later, after the --de run has been checked.
        if (!newer && !opts.has(QStringLiteral("de"))) {
            print(stderr, QStringLiteral("tcezq-cli: nenhuma geração do anexo %1 no histórico (%2)\n")
                              .arg(annex, QDir::toNativeSeparators(folder)));
            return 2;
        }
    }

    archive::FileComparison comparison;
    QString beforeName;
    QString afterName;
    if (opts.has(QStringLiteral("pasta"))) {
        // The latest run against a folder: the folder's file of the same name, as it is now.
        const QString folderPath = opts.value(QStringLiteral("pasta"));
        // newer cannot be null here: --pasta excludes --de and --para, and without them a null
        // newer has already returned.
        const QString path = QDir(folderPath).filePath(newer->file(annex)->name);
        if (!QFileInfo::exists(path)) {
            print(stderr, QStringLiteral("tcezq-cli: %1 não encontrado\n").arg(QDir::toNativeSeparators(path)));
            return 2;
        }
        // The folder's file is checked for existence before the archived run is checked against
        // its manifest.
        if (!agrees(*newer))
            return 2;
        comparison = archive::compareWithFolder(*newer, annex, folderPath);
        // The archived run is the older side of the report and the folder's current file is the
        // newer side.
        beforeName = archive::runName(*newer);
        afterName = QDir::toNativeSeparators(path);
    } else {
        const archive::ArchivedRun* older = nullptr;
        if (opts.has(QStringLiteral("de"))) {
            older = named(opts.value(QStringLiteral("de")));
            if (!withAnnex(older))
                return 2;
            // Reached with --de but without --para when no run in the archive has the annex.
            if (!newer) {
                print(stderr, QStringLiteral("tcezq-cli: nenhuma geração do anexo %1 no histórico\n").arg(annex));
                return 2;
            }
        } else {
            // Without --de, the older side is the newest earlier run with the same court code,
            // exercise and bimester.
            older = archive::previousRun(runs, *newer, annex);
            if (!older) {
                print(stderr, QStringLiteral("tcezq-cli: o histórico tem uma só geração do anexo %1 do órgão %2, "
                                             "bimestre %3 de %4: não há com que comparar\n")
                                  .arg(annex, newer->courtCode,
                                       QString::number(newer->bimester).rightJustified(2, QLatin1Char('0')),
                                       newer->exercise));
                return 2;
            }
        }
        // Both sides are checked before comparing, older first; if the older run disagrees with
        // its manifest, the newer one is not checked.
        if (!agrees(*older) || !agrees(*newer))
            return 2;
        comparison = archive::compareRuns(*older, *newer, annex);
        beforeName = archive::runName(*older);
        afterName = archive::runName(*newer);
    }
    // The report is printed even when the comparison failed, so its error is shown.
    print(stdout, archive::comparisonReport(comparison, beforeName, afterName));
    if (!comparison.error.isEmpty())
        return 2;
    // Exit status is 0 when the files are the same, 1 when they differ, and 2 on any error.
    return comparison.same() ? 0 : 1;
}

} // namespace tcezq::cli
