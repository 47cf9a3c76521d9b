#pragma once
// The four tables of the works registry and their three lookups, as the windows of
// the family show and check them: one description per table, so the family's one
// model and one window serve all four.
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tcezq {

enum class FieldKind { Text, Integer, Decimal, Date, Situation };

// What a text column must hold to be saved (the works file reads these columns as
// numbers, months, years and tax numbers).
enum class EntryRule { Free, WholeNumber, Month, Year, TaxNumber };

struct WorksField {
    QString column;
    QString label;
    FieldKind kind = FieldKind::Text;
    int maxLength = 0;     // characters of a text column; 0: not text
    EntryRule rule = EntryRule::Free;
};

struct RequiredField {
    QString column;
    QString message;
};

enum class WorksLookupKind { Entities, Works, Contracts };

struct WorksLookup {
    WorksLookupKind kind;
    QString className;      // CompanyLookupWindow, WorkLookupWindow, WorkContractLookupWindow
    QString caption;        // window caption
    QString title;          // title band
    QString query;
    QString codeColumn;     // the column whose value the caller takes
    // Grid columns (column, title, width); empty: every column, titled by its name.
    struct Column { QString column; QString title; int width; };
    QList<Column> columns;

    static const WorksLookup& of(WorksLookupKind kind);
};

struct WorksTable {
    QString className;      // WorksRegisterWindow ...
    QString table;
    QString title;          // title band
    QList<QList<WorksField>> lines;   // entry fields, line by line, in screen order
    QList<RequiredField> required;    // checked in this order
    QString codeCheckQuery;           // the typed code bound as its one value
    WorksLookupKind lookup;
    QVariantMap defaults;             // of a new row

    QString listQuery() const;
    QList<WorksField> fields() const;    // every entry field, in screen order
    const WorksField& codeField() const { return lines.first().first(); }

    static const WorksTable& works();        // TCEZQ_OBRA
    static const WorksTable& contracts();    // TCEZQ_CONTOBRA
    static const WorksTable& followUps();    // TCEZQ_ACOMPOBRA
    static const WorksTable& amendments();   // TCEZQ_ADITOBRA
};

// Items of the work-situation radio group, SITOBRA "1" to "7" in order.
QStringList workSituations();

} // namespace tcezq
