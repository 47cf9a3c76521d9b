/*
 * A pick-list dialog over a lookup query, used in this order: construct it, open(db) to read the
 * rows and set the columns, exec(), then chosenCode(). The grid is built on the empty rows_ and
 * shows what open() later loads into it. make() picks the subclass by kind, and each subclass only
 * fixes which WorksLookup it passes up.
 */
#include "ui/maintenance/WorksLookupWindows.h"

#include "ui/maintenance/RegistryGrid.h"
#include "ui/maintenance/WindowParts.h"
#include "ui/maintenance/WorksGridColumns.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tcezq {

WorksLookupWindow::WorksLookupWindow(const WorksLookup& lookup, QWidget* parent) : QDialog(parent), lookup_(lookup)
{
    // The object name is the lookup's class name without its first character.
    setObjectName(QString(lookup.className).mid(1));

    grid_ = new RegistryGrid(rows_, {}, {colours::kWorksOdd, colours::kWorksEven}, colours::kWorksSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));

    auto* confirmar = newButton("btnConfirmar", QStringLiteral("Confirmar"), this);
    auto* cancelar = newButton("btnCancelar", QStringLiteral("Cancelar"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(confirmar);
    bottom->addWidget(cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(newTitleBand(lookup.title, this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addWidget(grid_, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);
    setMinimumSize(360, 260);
    // A lookup with no columns of its own gets the wider window, 820 pixels against 500.
    resize(lookup.columns.isEmpty() ? 820 : 500, 420);

    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click in the grid closes with OK, exactly as "Confirmar" does.
    connect(grid_, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
}

void WorksLookupWindow::open(const QSqlDatabase& db)
{
    rows_.load(db, lookup_.query);
    // The lookup's own captions and widths where it has them, the kinds of the table's.
    QList<GridColumn> described = worksGridColumns(lookup_.kind);
    // An own column that matches no described field is dropped, and a described field with no own
    // entry keeps the table's caption and width.
    for (const WorksLookup::Column& own : lookup_.columns) {
        for (GridColumn& c : described) {
            if (c.field.compare(own.column, Qt::CaseInsensitive) == 0) {
                c.title = own.title;
                c.width = own.width;
            }
        }
    }
    grid_->showAllColumns(described);
    grid_->reload(0);
}

QString WorksLookupWindow::chosenCode() const
{
    const int row = grid_->currentRow();
    // With no current row, for example on an empty list, the code is an empty string; otherwise it
    // is the text of the lookup's code column in that row.
    return row < 0 ? QString() : rows_.text(row, lookup_.codeColumn);
}

WorksLookupWindow* WorksLookupWindow::make(WorksLookupKind kind, QWidget* parent)
{
    switch (kind) {
    case WorksLookupKind::Entities: return new CompanyLookupWindow(parent);
    case WorksLookupKind::Works: return new WorkLookupWindow(parent);
    case WorksLookupKind::Contracts: break;
    }
    // Contracts breaks out of the switch, so it and any value outside the listed cases get the
    // contracts window. The caller owns the returned window.
    return new WorkContractLookupWindow(parent);
}

CompanyLookupWindow::CompanyLookupWindow(QWidget* parent) : WorksLookupWindow(WorksLookup::of(WorksLookupKind::Entities), parent) {}
WorkLookupWindow::WorkLookupWindow(QWidget* parent) : WorksLookupWindow(WorksLookup::of(WorksLookupKind::Works), parent) {}
WorkContractLookupWindow::WorkContractLookupWindow(QWidget* parent)
    : WorksLookupWindow(WorksLookup::of(WorksLookupKind::Contracts), parent)
{
}

} // namespace tcezq
