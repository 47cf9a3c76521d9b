#pragma once
// The court-database import steps, one row each: the court annex's code, the panel box
// that ticks it and its caption, its place in the order the run imports them, and the
// step's factory. The panel's import boxes, the command line's --importar list and its
// messages, and the run's order are built from these rows: adding an import step is its
// class (src/courtdb/steps) and its row.
#include "courtdb/ImportStep.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tcezq {

struct ImportInfo {
    QString code;     // "03", "11" ...
    QString boxName;  // "Imp3"
    QString caption;  // "Anexo 03"
    int runOrder = 0; // the run imports the ticked annexes by this, lowest first
    std::function<std::unique_ptr<ImportStep>()> make;
};

// Every import step in the order a person reads them (the panel's boxes, the command
// line's list).
const QList<ImportInfo>& importTable();
// The row for a code ("03") or a box name ("Imp3"), without regard to case; nullptr when
// there is none.
const ImportInfo* findImport(const QString& codeOrBox);
// The codes in the table's order ("03", "05", ...) and in the run's order.
QStringList importCodes();
QStringList importRunOrder();

} // namespace tcezq
