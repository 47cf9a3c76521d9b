/*
 * Decides whether a run's court imports may start and stops at the first check that fails. With
 * nothing ticked it passes without asking anything. Otherwise the person confirms that RGF and
 * RREO were generated, the CNPJ and import year come from the first CADCLI row, and QUBA.INI's
 * section for them must name an existing file. The report documents behind Annexes 05, 06, 11, 12
 * and 16 must match the reference period and must not be in thousands. Each refusal goes through
 * warn, which shows the warning and returns false.
 */
#include "courtdb/ImportPreconditions.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/IniFile.h"
#include "app/LocalPath.h"
#include "app/Session.h"
#include "courtdb/ImportStep.h"
#include "courtdb/ReportDocuments.h"
#include "app/SqlQuery.h"

#include <QFileInfo>

namespace tcezq {
namespace {

const QChar CR = QLatin1Char('\r');

// The first row's value of a field; AppError naming the document when it lacks it.
QVariant firstValue(const MemTable& doc, const QString& field)
{
    // The column is looked up before the emptiness test, so a document lacking the field throws
    // even with no rows; an empty document gives an invalid value that equalsNumber never accepts.
    const int column = documentColumn(doc, field);
    return doc.isEmpty() ? QVariant() : doc.value(0, column);
}

bool equalsNumber(const QVariant& value, int n)
{
    // Compares as a trimmed integer: " 3 " equals 3, while text that is not a whole number, such
    // as "3.0", never matches.
    bool ok = false;
    const int v = value.toString().trimmed().toInt(&ok);
    return ok && v == n;
}

QString rreoWarning(const QString& kelu, const QString& rreo, bool units)
{
    // kelu and rreo differ only for Annex 11, which is checked against RREO Annex 8; units adds
    // the request to generate in units.
    return QStringLiteral("Para efetuar a importação para o Anexo ") + kelu
        + QStringLiteral(" do Kelu é necessário efetuar a Geração do Anexo ") + rreo
        + QStringLiteral(" do RREO (Port.637) para o Bimestre de Referência")
        + (units ? QStringLiteral(" em Unidade (R$ 1)!!!") : QStringLiteral("!!!"));
}

QString rgfWarning(const QString& tail)
{
    // The prefix is fixed to Kelu Annex 16 and RGF Annex 02; tail says what is wrong.
    return QStringLiteral("Para efetuar a importação para o Anexo 16 do Kelu é necessário efetuar a Geração do Anexo "
                          "02 do ")
        + tail;
}

} // namespace

QString courtPathSection(const QString& exercise, const QString& cnpj)
{
    // For exercise "E" and CNPJ "C" the section is "KELUE C".
    return QStringLiteral("KELU") + exercise + QLatin1Char(' ') + cnpj;
}

ImportPreconditions::ImportPreconditions(Session& session, Dialogs& dialogs) : session_(session), dialogs_(dialogs) {}

bool ImportPreconditions::warn(const QString& text)
{
    dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"), text);
    // Always false, so a check can end with return warn(...).
    return false;
}

bool ImportPreconditions::check(const QStringList& imports, int bimester, ReportDocuments& documents)
{
    if (imports.isEmpty())
        return true;
    if (!dialogs_.askYesNo(QStringLiteral("Aviso"),
                           QStringLiteral("Para efetuar a importação dos anexos para o Kelu é necessário gerar os "
                                          "anexos da RGF e RREO!!!")
                               + CR
                               + QStringLiteral("Caso já tenha efetuado continue, caso contrário, efetue a geração!!!")
                               + CR + QStringLiteral("Deseja Continuar?"),
                           true))
        return false;

    {
        // Only the first CADCLI row is read; with no row, cnpj and importYear stay empty.
        SqlQuery q(session_.accountingDb(), QStringLiteral("SELECT * FROM CADCLI"));
        q.exec();
        if (q.next()) {
            setup_.cnpj = q.text(QStringLiteral("CGC"));
            setup_.importYear = q.text(QStringLiteral("MEXER"));
        }
    }
    // The raw text is kept in setup_; only the checks below trim it and turn it into a local path.
    setup_.courtPath = IniFile(session_.iniPath())
                           .value(courtPathSection(setup_.importYear, setup_.cnpj), QLatin1String(kCourtPathKey));
    if (setup_.courtPath.trimmed().isEmpty())
        return warn(QStringLiteral("Caminho do banco do Kelu não informado!!!Clique no botão \"Import.Kelu\" e "
                                   "informe!!!"));
    // The path must name a file, so a directory fails here just as a missing path does.
    if (!QFileInfo(toLocalPath(setup_.courtPath.trimmed())).isFile())
        return warn(QStringLiteral("Caminho do banco do Kelu Inválido!!!Clique no botão \"Import.Kelu\" e informe!!!"));

    const auto ticked = [&](const char* annex) { return imports.contains(QLatin1String(annex)); };

    if (ticked("05")) {
        const QString name = QStringLiteral("RREO_ANEXO05.XML");
        std::optional<MemTable> doc = documents.exists(name) ? documents.load(name) : std::nullopt;
        if (!doc || !equalsNumber(firstValue(*doc, QStringLiteral("bimestre")), bimester))
            return warn(rreoWarning(QStringLiteral("05"), QStringLiteral("05"), false));
        // Only the unit 1000 (values in thousands) is refused, so a missing or any other unit
        // passes.
        if (equalsNumber(firstValue(*doc, QStringLiteral("unidade")), 1000))
            return warn(rreoWarning(QStringLiteral("05"), QStringLiteral("05"), true));
    }
    if (ticked("06")) {
        const QString name = QStringLiteral("RREO_ANEXO06.XML");
        std::optional<MemTable> doc = documents.exists(name) ? documents.load(name) : std::nullopt;
        if (!doc)
            return warn(rreoWarning(QStringLiteral("06"), QStringLiteral("06"), false));
        // A document of an older RREO module has no bimester: the person is told to
        // bring the module up to date, and the unit is still checked.
        if (!doc->hasField(QStringLiteral("bimestre")))
            warn(QStringLiteral("Efetue a atualização do Módulo RREO e gere o Anexo VI novamente!!!"));
        else if (!equalsNumber(firstValue(*doc, QStringLiteral("bimestre")), bimester))
            return warn(rreoWarning(QStringLiteral("06"), QStringLiteral("06"), false));
        if (equalsNumber(firstValue(*doc, QStringLiteral("unidade")), 1000))
            return warn(rreoWarning(QStringLiteral("06"), QStringLiteral("06"), true));
    }
    if (ticked("11")) {
        // Kelu Annex 11 is fed by RREO Annex 8, whose fields are named BIM and UNIDADE in upper
        // case.
        const QString name = QStringLiteral("RREO_ANEXO08.XML");
        std::optional<MemTable> doc = documents.exists(name) ? documents.load(name) : std::nullopt;
        if (!doc || !equalsNumber(firstValue(*doc, QStringLiteral("BIM")), bimester))
            return warn(rreoWarning(QStringLiteral("11"), QStringLiteral("8"), false));
        if (equalsNumber(firstValue(*doc, QStringLiteral("UNIDADE")), 1000))
            return warn(rreoWarning(QStringLiteral("11"), QStringLiteral("8"), true));
    }
    if (ticked("12")) {
        // The document's "bim" (1 or 2) can't name one of the six bimesters; the check
        // is that the document exists and is in units.
        const QString name = QStringLiteral("RREO_ANEXO12.XML");
        std::optional<MemTable> doc = documents.exists(name) ? documents.load(name) : std::nullopt;
        if (!doc)
            return warn(rreoWarning(QStringLiteral("12"), QStringLiteral("12"), false));
        if (equalsNumber(firstValue(*doc, QStringLiteral("unidade")), 1000))
            return warn(rreoWarning(QStringLiteral("12"), QStringLiteral("12"), true));
    }
    // Annex 16 is checked only at the end of a semester: bimester 3 needs semestre 1 and bimester
    // 6 needs semestre 2. In any other bimester a ticked Annex 16 passes unchecked.
    if (ticked("16") && (bimester == 3 || bimester == 6)) {
        const QString name = QStringLiteral("RGF_ANEXO02_B_MA.XML");
        std::optional<MemTable> doc = documents.exists(name) ? documents.load(name) : std::nullopt;
        if (!doc)
            return warn(rgfWarning(QStringLiteral("RGF (Port.462) para o Bimestre de Referência!!!")));
        // After trimming, the generation type must read exactly "S", the semestral kind the
        // warning asks for.
        if (firstValue(*doc, QStringLiteral("tipogeracao")).toString().trimmed() != QLatin1String("S"))
            return warn(rgfWarning(QStringLiteral("RREO (Port.462) com o tipo Semestral!!!")));
        if (!equalsNumber(firstValue(*doc, QStringLiteral("semestre")), bimester == 3 ? 1 : 2))
            return warn(rgfWarning(QStringLiteral("RREO (Port.462) para o Semestre de Referência!!!")));
        if (equalsNumber(firstValue(*doc, QStringLiteral("unidade")), 1000))
            return warn(rgfWarning(QStringLiteral("RREO (Port.462) para o Bimestre de Referência em Unidade (R$ 1)!!!")));
    }
    // Every ticked annex that has a check here has passed it.
    return true;
}

} // namespace tcezq
