/*
 * Builds the court revenue lookup around a RecordSet read once in the constructor and shown in a
 * RegistryGrid. The radio buttons pick which column searchClicked matches (CODRE or NOMRE) and,
 * through modeChanged, the shape of the search box. Enter in that box or the tool button runs the
 * search. The caller runs exec() and, when it is accepted, reads the current row through
 * chosenCode() and chosenMov(); locate() can move to a code before that.
 */
#include "ui/maintenance/CourtRevenueLookupWindow.h"

#include "registries/CourtRevenues.h"
#include "ui/maintenance/RegistryGrid.h"
#include "ui/maintenance/WindowParts.h"

#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcezq {


CourtRevenueLookupWindow::CourtRevenueLookupWindow(const QString& tablesDir, const QString& prefix, QWidget* parent)
    : QDialog(parent), revenues_(loadCourtRevenueTable(tablesDir, prefix))
{
    setObjectName(QStringLiteral("FrmPesTCE"));

    auto* group = new QGroupBox(QStringLiteral("Consulta Receita"), this);
    byCode_ = new QRadioButton(QStringLiteral("Receita TCE"), group);
    byCode_->setObjectName(QStringLiteral("RbReceita"));
    byCode_->setChecked(true);
    byName_ = new QRadioButton(QStringLiteral("Descrição Receita TCE"), group);
    byName_->setObjectName(QStringLiteral("RbDescricao"));
    searchText_ = new QLineEdit(group);
    searchText_->setObjectName(QStringLiteral("MaskEdit1"));
    auto* pesquisar = new QToolButton(group);
    pesquisar->setObjectName(QStringLiteral("pesquisar"));
    pesquisar->setText(QStringLiteral("…"));
    pesquisar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* search = new QHBoxLayout(group);
    search->addWidget(byCode_);
    search->addWidget(byName_);
    search->addWidget(searchText_, 1);
    search->addWidget(pesquisar);

    // MOV is a flag column, so its value goes through the flag text: a stored "0" shows as "Não",
    // and the same "0" makes the row look below draw the row red and bold.
    grid_ = new RegistryGrid(revenues_,
                             {{QStringLiteral("CODRE"), QStringLiteral("Receita TCE"), 88},
                              {QStringLiteral("NOMRE"), QStringLiteral("Descrição"), 427},
                              {QStringLiteral("MOV"), QStringLiteral("Mov."), -1, false, ColumnKind::Flag}},
                             {colours::kCodeOdd, QColor()}, colours::kCodeSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->records()->setRowLook([](const RecordSet& rows, int row, QColor& text, bool& bold) {
        const bool heading = rows.text(row, QStringLiteral("MOV")) == QLatin1String("0");
        text = heading ? QColor(Qt::red) : QColor(Qt::black);
        bold = heading;
    });

    auto* confirmar = newButton("confirmar", QStringLiteral("&Confirmar"), this);
    auto* cancelar = newButton("cancelar", QStringLiteral("Cancela&r"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirmar);
    buttons->addWidget(cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(newTitleBand(QStringLiteral("  Tabela de Receitas do TCE/ZQ"), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addWidget(group);
    body->addWidget(grid_, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    setMinimumSize(480, 360);
    resize(680, 480);

    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    connect(pesquisar, &QToolButton::clicked, this, &CourtRevenueLookupWindow::searchClicked);
    // Only byCode_ is connected: the two radio buttons share a parent and exclude each other, so
    // choosing either one toggles byCode_ and modeChanged runs once per switch.
    connect(byCode_, &QRadioButton::toggled, this, &CourtRevenueLookupWindow::modeChanged);
    onEnter(searchText_, [this] { searchClicked(); });
    forceUpperCase(searchText_);
    // Applies the code mask at the start, since byCode_ begins checked, and puts focus in the
    // search box.
    modeChanged();
    grid_->selectRow(0);
}

void CourtRevenueLookupWindow::modeChanged()
{
    // Eight digits for a code; free text for a description.
    searchText_->setInputMask(byCode_->isChecked() ? QStringLiteral("99999999;_") : QString());
    // 32767 is the line edit's own default limit, which undoes the limit of eight set in code
    // mode.
    searchText_->setMaxLength(byCode_->isChecked() ? 8 : 32767);
    searchText_->setFocus(Qt::OtherFocusReason);
}

void CourtRevenueLookupWindow::searchClicked()
{
    QString text = searchText_->text();
    // The mask's blank character is '_': a partly typed code such as "95______" is reduced to "95"
    // by this step and the trim.
    text.remove(QLatin1Char('_'));
    text = text.trimmed();
    const int row = revenues_.findPrefix(byCode_->isChecked() ? QStringLiteral("CODRE") : QStringLiteral("NOMRE"), text);
    // When nothing is found, the current row stays as it was.
    if (row >= 0)
        grid_->selectRow(row);
}

void CourtRevenueLookupWindow::locate(const QString& code)
{
    const int row = revenues_.find(QStringLiteral("CODRE"), code);
    grid_->selectRow(row >= 0 ? row : 0);
}

QString CourtRevenueLookupWindow::chosenCode() const
{
    const int row = grid_->currentRow();
    // A negative current row (an empty list or no selection) gives an empty code; chosenMov below
    // follows the same rule.
    return row < 0 ? QString() : revenues_.text(row, QStringLiteral("CODRE"));
}

QString CourtRevenueLookupWindow::chosenMov() const
{
    const int row = grid_->currentRow();
    return row < 0 ? QString() : revenues_.text(row, QStringLiteral("MOV"));
}

} // namespace tcezq
