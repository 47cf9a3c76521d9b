#pragma once
// The checks and lists the main window runs when it is first shown: the court revenue
// table document, the previous year's database (tolerated), the current year's
// database, the entity list. Shared by the window and tcezq-cli verificar.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace tcezq {

class Dialogs;
class Session;

struct StartupResult {
    bool quitRequested = false;    // court revenue table missing (the program ends)
    bool previousYearOpen = false; // false: the information box was shown
    QString tablesDir;             // resolver "TD"
    QStringList entities;          // "0000 - CONSOLIDADO", then "#0000 - nome" per entity
};

// Problems of the configuration a support person should see before anything else:
// QUBA.INI missing, Ano empty or not a year, Caminho_Base_Dados empty. Empty when
// none. (The window does not stop on them: it goes on and meets the consequences.)
QStringList configurationProblems(const Session& session);

// Runs the steps in order. A failure to open the current year's database throws
// AppError (the window shows it and stays open without data).
StartupResult runStartup(Session& session, Dialogs& dialogs);

// "0000 - CONSOLIDADO" followed by one item per TABEMPRESA row, in the order returned.
QStringList entityItems(const QSqlDatabase& db);

} // namespace tcezq
