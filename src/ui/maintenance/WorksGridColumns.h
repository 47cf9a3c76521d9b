#pragma once
// The grid columns of the works registry tables and of the entity table, as a person
// reads them: caption, kind and width of every column, in the tables' order. The
// works windows and their lookups show whole tables through these.
#include "registries/WorksTables.h"
#include "ui/maintenance/RecordSetModel.h"

#include <QList>
#include <QString>

namespace tcezq {

// The columns of a table (TCEZQ_OBRA, TCEZQ_CONTOBRA, TCEZQ_ACOMPOBRA, TCEZQ_ADITOBRA,
// TABEMPRESA); empty for any other.
QList<GridColumn> worksGridColumns(const QString& table);

// The columns of what a lookup lists.
QList<GridColumn> worksGridColumns(WorksLookupKind lookup);

} // namespace tcezq
