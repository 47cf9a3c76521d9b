// tcezq-cli painel: the year at a glance from the archive of generation runs, as a
// picture of the dashboard's charts and as a CSV file of its figures.
#include "archive/RunArchive.h"
#include "charts/ExerciseCharts.h"
#include "cli/ArchiveFolderOption.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/TerminalDialogs.h"
#include "dashboard/ExerciseCsv.h"
#include "dashboard/ExerciseFigures.h"
#include "platform/AppError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>

namespace tcezq::cli {
namespace {

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed write leaves
// any earlier file untouched. The reason printed comes from errorString.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    print(stderr, QStringLiteral("tcezq-cli: %1 não pôde ser gravado (%2)\n")
                      .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

} // namespace

int painel(const QStringList& args)
{
    const Options opts(args,
                       {QStringLiteral("programa"), QStringLiteral("exercicio"), QStringLiteral("orgao"),
                        QStringLiteral("png"), QStringLiteral("csv")},
                       {});
    if (!opts.ok())
        return usage(opts.error());
    // At least one output is required; --exercicio and --orgao are optional and are otherwise
    // taken from the archive.
    if (!opts.has(QStringLiteral("png")) && !opts.has(QStringLiteral("csv")))
        return usage(QStringLiteral("painel: informe --png ARQUIVO, --csv ARQUIVO ou os dois"));
    const QString year = opts.value(QStringLiteral("exercicio")).trimmed();
    // Checked only when given: the trimmed value must be exactly four digits, so 2024 passes and
    // 24 does not.
    if (opts.has(QStringLiteral("exercicio")) && !QRegularExpression(QStringLiteral("^\\d{4}$")).match(year).hasMatch())
        return usage(QStringLiteral("--exercicio deve ter quatro dígitos"));

    const QString folder = archiveFolderFor(opts);
    // archiveFolderFor has already printed why.
    if (folder.isEmpty())
        return 2;
    const QList<archive::ArchivedRun> runs = archive::RunArchive(folder).runs();
    const QStringList years = dashboard::archivedExercises(runs);
    // Without --exercicio, the first year archivedExercises lists is used, or an empty string when
    // it lists none.
    const QString exercise = opts.has(QStringLiteral("exercicio")) ? year : years.value(0);
    const QString code = opts.has(QStringLiteral("orgao")) ? opts.value(QStringLiteral("orgao")).trimmed()
                                                           : dashboard::defaultCourtCode(runs, exercise);
    // Any message from nothingToShow ends the command with 2. When --orgao was given, the scopes
    // the archive does hold for that year are listed to help pick one.
    if (const QString nothing = dashboard::nothingToShow(runs, exercise, code, folder); !nothing.isEmpty()) {
        print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(nothing));
        if (!runs.isEmpty() && opts.has(QStringLiteral("orgao"))) {
            QStringList codes;
            for (const dashboard::ScopeChoice& s : dashboard::scopeChoices(runs, exercise))
                codes << s.caption();
            if (!codes.isEmpty())
                print(stderr, QStringLiteral("Órgãos do exercício %1 no histórico: %2\n")
                                  .arg(exercise, codes.join(QStringLiteral("; "))));
        }
        return 2;
    }

    const dashboard::ExerciseFigures figures = dashboard::exerciseFigures(runs, exercise, code);
    // These problems do not stop the output; they only turn the final status into 1.
    for (const QString& p : figures.problems)
        print(stderr, QStringLiteral("tcezq-cli: fora do painel: %1\n").arg(p));
    bool written = true;
    if (opts.has(QStringLiteral("csv"))) {
        const QString path = opts.value(QStringLiteral("csv"));
        // writeFile comes first in the expression so it runs whatever came before. written records
        // whether every requested file was saved.
        written = writeFile(path, dashboard::exerciseCsv(figures)) && written;
        if (written)
            print(stdout, QStringLiteral("Números: %1\n").arg(QDir::toNativeSeparators(path)));
    }
    if (opts.has(QStringLiteral("png"))) {
        const QString path = opts.value(QStringLiteral("png"));
        // The picture is always rendered at 1600 by 1000 pixels.
        const QImage picture = charts::chartsPicture(figures, QSize(1600, 1000));
        QByteArray png;
        {
            // The buffer lives only in this block, so it is closed before png is read.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        // An empty buffer means the PNG encoding failed. Nothing is written then, and no message
        // is printed for it, unlike a failed write.
        const bool ok = !png.isEmpty() && writeFile(path, png);
        if (ok)
            print(stdout, QStringLiteral("Gráficos: %1\n").arg(QDir::toNativeSeparators(path)));
        written = ok && written;
    }
    // The status is 2 if any requested file was not saved, otherwise 1 if the figures had
    // problems, otherwise 0.
    if (!written)
        return 2;
    print(stdout, QStringLiteral("Painel do exercício %1, órgão %2.\n").arg(exercise, figures.scope.caption()));
    return figures.problems.isEmpty() ? 0 : 1;
}

} // namespace tcezq::cli
