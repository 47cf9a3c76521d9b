/*
 * Keeps the single table of commands as a function-local static built on first use, and finds a
 * row by its object name. Each factory takes the window context and a parent. Most are one
 * instantiation of the make template; the court database path window has its own adapter because
 * its constructor takes the session and dialogs rather than the context.
 */
#include "ui/shell/WindowTable.h"

#include "ui/maintenance/RevenueClassificationWindow.h"
#include "ui/maintenance/CourtCodesWindow.h"
#include "ui/maintenance/DeductionRevenuesWindow.h"
#include "ui/maintenance/BudgetUnitsWindow.h"
#include "ui/maintenance/WorksWindows.h"
#include "ui/maintenance/CourtDatabasePathWindow.h"
#include "ui/maintenance/WindowParts.h"

namespace tcezq {

namespace {

// Fits any window whose constructor takes (context, parent).
template <typename Window>
QDialog* make(const WindowContext& context, QWidget* parent)
{
    return new Window(context, parent);
}

QDialog* makeImpKelu(const WindowContext& context, QWidget* parent)
{
    return new CourtDatabasePathWindow(context.session, context.dialogs, parent);
}

} // namespace

const QList<WindowRow>& windowTable()
{
    // Row order is the order of the buttons and menu items. The menu button row has no factory,
    // since the bar connects that button to the menu and not to a command. Works menu rows have an
    // empty tile and colour because only buttons draw tiles.
    static const QList<WindowRow> rows = {
        {"BTNENT", NavPlace::Parametros, "Entidades          ", "En", QColor(0x1565c0), "btnentClick",
         make<EntityCodesWindow>},
        {"SpeedButton2", NavPlace::Parametros, "Fundos", "Fu", QColor(0x00838f), "SpeedButton2Click",
         make<FundCodesWindow>},
        {"BTNREC", NavPlace::Parametros, "Classif. Receita", "CR", QColor(0x6a1b9a), "btnrecClick",
         make<RevenueClassificationWindow>},
        {"BtnDeducao", NavPlace::Parametros, "Rec. Dedução", "RD", QColor(0xad1457), "BtnDeducaoClick",
         make<DeductionRevenuesWindow>},
        {"BtnObra", NavPlace::MenuButton, "Cad. Obras", "Ob", QColor(0xe65100), "BtnObraClick", nullptr},
        {"N01CadastrodaObra1", NavPlace::WorksMenu, "01 - Cadastro da Obra", "", QColor(), "N01CadastrodaObra1Click",
         make<WorksRegisterWindow>},
        {"N02ContratodeObras1", NavPlace::WorksMenu, "02 - Contrato de Obras", "", QColor(),
         "N02ContratodeObras1Click", make<WorksContractsWindow>},
        {"N03AcompanhamentodasObras1", NavPlace::WorksMenu, "03 - Acompanhamento das Obras", "", QColor(),
         "N03AcompanhamentodasObras1Click", make<WorksFollowUpWindow>},
        {"N04AditivosdaObra1", NavPlace::WorksMenu, "04 - Aditivos da Obra", "", QColor(), "N04AditivosdaObra1Click",
         make<WorksAmendmentsWindow>},
        {"BtnImporta", NavPlace::Parametros, "Import. Kelu", "Ke", QColor(0x4e342e), "BtnImportaClick",
         makeImpKelu},
        {"SbUnid", NavPlace::Parametros, "Unidade Orçam.", "UO", QColor(0x37474f), "SbUnidClick",
         make<BudgetUnitsWindow>},
    };
    return rows;
}

const WindowRow* findWindowRow(const QString& name)
{
    // A linear search in which the first exact, case-sensitive match wins. Unknown names give
    // null. The pointer stays valid because the table is a const static.
    for (const WindowRow& row : windowTable())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

} // namespace tcezq
