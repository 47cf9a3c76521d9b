#pragma once
// What must hold before a run that imports into the court database writes anything:
// the person confirms that the fiscal reports were generated, QUBA.INI names an
// existing court database for the client and exercise, and the report documents the
// ticked annexes check are of the reference bimester (and semester) and in units.
#include <QString>
#include <QStringList>

namespace tcezq {

class Dialogs;
class ReportDocuments;
class Session;

// Section of QUBA.INI that keeps the court database path of a client and exercise:
// "KELU" + exercise + " " + CNPJ; the key is "Caminho".
QString courtPathSection(const QString& exercise, const QString& cnpj);
inline const char kCourtPathKey[] = "Caminho";

struct ImportSetup {
    QString cnpj;         // CADCLI.CGC
    QString importYear;   // CADCLI.MEXER
    QString courtPath;    // as QUBA.INI has it
};

class ImportPreconditions {
public:
    ImportPreconditions(Session& session, Dialogs& dialogs);

    // imports: the ticked court annexes ("03", "05", ...); bimester 1 to 6. False when
    // the run must stop (the person has been told why). AppError for a database or
    // document that can't be read.
    bool check(const QStringList& imports, int bimester, ReportDocuments& documents);

    const ImportSetup& setup() const { return setup_; }

private:
    bool warn(const QString& text);

    Session& session_;
    Dialogs& dialogs_;
    ImportSetup setup_;
};

} // namespace tcezq
