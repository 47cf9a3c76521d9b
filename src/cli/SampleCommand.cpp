// tcezq-cli exemplo: builds a complete sample installation.
#include "sample/SampleInstallation.h"
#include "platform/AppError.h"
#include "app/IniFile.h"
#include "app/ProgramFolder.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/TerminalDialogs.h"
#include "cli/TerminalProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

namespace tcezq::cli {
namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// How the installed program (no --programa, no TCEZQ_PROGRAMA) comes to read the
// sample's QUBA.INI: it already does when the sample sits in one of the places it
// looks; otherwise a copy of the file (its paths are absolute) in the user's folder.
void printInstalledProgramHint(const QString& destination)
{
    // The environment is copied without TCEZQ_PROGRAMA and no folder is passed, so the lookup sees
    // what the installed program sees when started with neither.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TCEZQ_PROGRAMA"));
    const ProgramFolderChoice found = locateProgramFolder({}, env, QCoreApplication::applicationDirPath());
    const QString sample = QDir(destination).absolutePath() + QLatin1Char('/');
    // This is a plain string comparison: sample is absolute and ends with a slash, so the found
    // folder must be in that same form to match.
    if (found.folder == sample) {
        print(stdout, QStringLiteral("\nO programa já lê este QUBA.INI sem --programa (%1):\n"
                                     "  tcezq-cli verificar\n"
                                     "  tcezq\n")
                          .arg(originText(found.origin)));
        return;
    }
    const QString user = userConfigFolder(env);
    // Without a user configuration folder no hint is printed.
    if (user.isEmpty())
        return;
    // The cp source is QUBA.INI looked up in the sample folder without regard to letter case.
    print(stdout, QStringLiteral("\nPara o programa instalado ler este exemplo sem --programa nem TCEZQ_PROGRAMA,\n"
                                 "copie o QUBA.INI para a configuração do usuário (para todos os usuários: %1;\n"
                                 "um QUBA.INI que já esteja lá é substituído):\n"
                                 "  mkdir -p %2 && cp %3 %2\n")
                      .arg(QString::fromLatin1(kSystemConfigFolder), native(user),
                           native(findFileNoCase(sample, QStringLiteral("QUBA.INI")))));
}

} // namespace

int exemplo(const QStringList& args)
{
    const Options opts(args, {QStringLiteral("destino"), QStringLiteral("escala")}, {});
    if (!opts.ok())
        return usage(opts.error());
    // --destino is required and must not be blank; a value of only spaces counts as blank.
    if (!opts.has(QStringLiteral("destino")) || opts.value(QStringLiteral("destino")).trimmed().isEmpty())
        return usage(QStringLiteral("informe a pasta de destino com --destino DIR"));
    bool ok = true;
    // The scale defaults to 1 and must lie between 1 and kSampleMaxScale; text such as "2x" fails
    // toInt and is refused.
    const QString scaleText = opts.value(QStringLiteral("escala"), QStringLiteral("1")).trimmed();
    const int scale = scaleText.toInt(&ok);
    if (!ok || scale < 1 || scale > kSampleMaxScale)
        return usage(QStringLiteral("--escala deve ser um número de 1 a %1").arg(kSampleMaxScale));

    const QString destination = opts.value(QStringLiteral("destino"));
    print(stdout, QStringLiteral("Criando a instalação de exemplo em %1 (escala %2)...\n")
                      .arg(native(QDir(destination).absolutePath()))
                      .arg(scale));
    // The timer covers the build and the closing of the progress line. The time is printed in
    // seconds with one decimal: for example, 12345 ms prints 12.3.
    QElapsedTimer timer;
    timer.start();
    SampleSummary s;
    try {
        // progress lives inside the try, so on an AppError it is destroyed before the message is
        // printed.
        TerminalProgress progress;
        s = buildSampleInstallation(destination, scale, &progress);
        progress.finish();
    } catch (const AppError& e) {
        print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(terminalText(e.message())));
        return 2;
    }

    const QString dir = native(s.destination);
    // The multi-argument arg fills both %7 markers with the tables folder, and the two file names
    // are appended to it directly.
    print(stdout, QStringLiteral(
                      "Instalação de exemplo criada em %1 s.\n"
                      "\n"
                      "Arquivos:\n"
                      "  %2\n"
                      "  %3  (exercício %4)\n"
                      "  %5  (exercício %6)\n"
                      "  %7CODRE_TCE_ZQ.XML\n"
                      "  %7TCEZQ_REC2009.XML\n"
                      "  %8  (banco do Kelu)\n"
                      "  %9  (relatórios do 3º bimestre; os do 6º estão no banco)\n")
                      .arg(QString::number(double(timer.elapsed()) / 1000.0, 'f', 1), native(s.iniPath),
                           native(s.currentDatabase), QString::number(s.year), native(s.previousDatabase),
                           QString::number(s.year - 1), native(s.tablesFolder), native(s.courtDatabase),
                           native(s.thirdBimesterReports)));
    // Each single-argument arg fills the lowest marker still present, so the calls must follow the
    // order %1 to %9.
    print(stdout, QStringLiteral(
                      "\n"
                      "Conteúdo do exercício %1 (escala %2):\n"
                      "  Entidades: %3   Fundos: %4   Unidades orçamentárias: %5   Fichas de despesa: %6\n"
                      "  Fornecedores: %7\n"
                      "  Empenhos do exercício: %8 (1º bimestre: %9)\n")
                      .arg(s.year)
                      .arg(s.scale)
                      .arg(s.entities)
                      .arg(s.funds)
                      .arg(s.budgetUnits)
                      .arg(s.budgetLines)
                      .arg(s.suppliers)
                      .arg(s.commitments)
                      .arg(s.commitmentsFirstBimester));
    print(stdout, QStringLiteral(
                      "  Restos a pagar: %1   Anulações e devoluções: %2   Pagamentos: %3\n"
                      "  Lançamentos de receita: %4\n"
                      "  Licitações: %5   Contratos: %6   Convênios: %7   Obras: %8\n")
                      .arg(s.carriedOver)
                      .arg(s.annulments)
                      .arg(s.payments)
                      .arg(s.revenuePostings)
                      .arg(s.procurements)
                      .arg(s.contracts)
                      .arg(s.agreements)
                      .arg(s.works));
    // All three ways of using the sample point at the same destination folder.
    print(stdout, QStringLiteral(
                      "\n"
                      "Para usar:\n"
                      "  tcezq-cli verificar --programa %1\n"
                      "  tcezq-cli gerar --programa %1 --bimestre 1 --saida PASTA\n"
                      "  TCEZQ_PROGRAMA=%1 tcezq\n")
                      .arg(dir));
    // The hint is given the destination that buildSampleInstallation reports, not the raw
    // --destino text.
    printInstalledProgramHint(s.destination);
    return 0;
}

} // namespace tcezq::cli
