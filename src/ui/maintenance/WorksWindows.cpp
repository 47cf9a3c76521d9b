/*
 * One dialog class drives all four works registries over a WorksRegistry model, building its entry
 * fields from the table description's lines. The rows are read on the first show. In Browse mode
 * the grid's current row is copied into the fields. "Incluir" or "Alterar" switch to change mode,
 * "Confirmar" hands shownValues() to the model's confirmChanges, and the last button either closes
 * the window (Browse) or discards the edit (Change). The code field has a lookup button, and
 * leaving the field lets the model check the code, which may open that same lookup. inLookup_
 * keeps the two routes from nesting.
 */
#include "ui/maintenance/WorksWindows.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "ui/widgets/DateField.h"
#include "ui/maintenance/EditMode.h"
#include "ui/widgets/FocusKeys.h"
#include "ui/maintenance/WorksLookupWindows.h"
#include "ui/maintenance/PendingChanges.h"
#include "ui/maintenance/RegistryGrid.h"
#include "ui/maintenance/WorksGridColumns.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcezq {

WorksWindow::WorksWindow(const WindowContext& context, const WorksTable& table, QWidget* parent)
    : QDialog(parent), dialogs_(context.dialogs), db_(context.session.accountingDb()), model_(db_, context.dialogs, table)
{
    setObjectName(QString(table.className).mid(1));

    add_ = newButton("btnIncluir", QStringLiteral("Incluir"), this);
    change_ = newButton("btnAlterar", QStringLiteral("Alterar"), this);
    delete_ = newButton("btnExcluir", QStringLiteral("Excluir"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(add_);
    top->addWidget(change_);
    top->addWidget(delete_);
    top->addStretch(1);

    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("PnDados"));
    auto* lines = new QVBoxLayout(panel);
    // The first field that is not a Situation gets the lookup button beside it, because the
    // Situation branch continues before first is cleared.
    bool first = true;
    for (const QList<WorksField>& line : table.lines) {
        auto* row = new QHBoxLayout;
        for (const WorksField& f : line) {
            QWidget* edit = newField(f);
            // The Situation group box carries its own caption, so it gets no label and no cell.
            if (f.kind == FieldKind::Situation) {
                row->addWidget(edit, 1);
                continue;
            }
            auto* cell = new QVBoxLayout;
            cell->setSpacing(1);
            auto* label = new QLabel(f.label, panel);
            label->setBuddy(edit);
            cell->addWidget(label);
            if (first) {
                // The code field with its lookup button.
                auto* withButton = new QHBoxLayout;
                withButton->addWidget(edit);
                lookupButton_ = new QToolButton(panel);
                lookupButton_->setObjectName(QStringLiteral("SbPesquisa"));
                lookupButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
                withButton->addWidget(lookupButton_);
                cell->addLayout(withButton);
                first = false;
            } else {
                cell->addWidget(edit);
            }
            // Text fields longer than 20 characters take three shares of the row: a 60-character
            // name gets 3, a 14-character code gets 1. This uses the same 20-character cut that
            // newField uses to size short codes.
            const int stretch = f.kind == FieldKind::Text && f.maxLength > 20 ? 3 : 1;
            row->addLayout(cell, stretch);
        }
        lines->addLayout(row);
    }
    // qobject_cast gives null unless the code column was built as a QLineEdit, that is a Text,
    // Integer or Decimal field. The connections and focus calls below use codeField_ as non-null.
    codeField_ = qobject_cast<QLineEdit*>(fields_.value(table.codeField().column));

    // The grid reads the model's record set, which stays empty until showEvent loads it.
    grid_ = new RegistryGrid(model_.rows(), {}, {colours::kWorksOdd, colours::kWorksEven}, colours::kWorksSelected,
                             this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));

    confirm_ = newButton("btnConfirmar", QStringLiteral("Confirmar"), this);
    close_ = newButton("btnFechar", QStringLiteral("Fechar"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(confirm_);
    bottom->addWidget(close_);

    // On a small screen the entry panel scrolls rather than being cut.
    auto* panelScroll = new QScrollArea(this);
    panelScroll->setObjectName(QStringLiteral("ScrDados"));
    panelScroll->setWidget(panel);
    panelScroll->setWidgetResizable(true);
    panelScroll->setFrameShape(QFrame::NoFrame);
    fitToContents(panelScroll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(newTitleBand(table.title, this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addLayout(top);
    body->addWidget(panelScroll);
    body->addWidget(grid_, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);
    setMinimumSize(720, 520);
    resize(980, 640);

    connect(add_, &QPushButton::clicked, this, &WorksWindow::addClicked);
    connect(change_, &QPushButton::clicked, this, &WorksWindow::changeClicked);
    connect(delete_, &QPushButton::clicked, this, &WorksWindow::deleteClicked);
    connect(confirm_, &QPushButton::clicked, this, &WorksWindow::confirmClicked);
    // Enter moves from field to field; in the last field it presses "Confirmar".
    confirm_->setDefault(true);
    // When the last field hands its focus to an inner widget, that inner widget is the one watched
    // for Enter.
    QWidget* last = fields_.value(table.fields().last().column);
    confirmOnEnter(last->focusProxy() ? last->focusProxy() : last, confirm_);
    connect(close_, &QPushButton::clicked, this, &WorksWindow::closeClicked);
    connect(grid_, &QAbstractItemView::doubleClicked, this, &WorksWindow::changeClicked);
    connect(lookupButton_, &QToolButton::clicked, this, [this] { runLookup(); });
    // editingFinished also fires when focus leaves the field, which is why codeFieldLeft checks
    // the mode and inLookup_ first.
    connect(codeField_, &QLineEdit::editingFinished, this, &WorksWindow::codeFieldLeft);
    // Following the grid only in Browse mode keeps the typed values in place when the grid is
    // reloaded or its selection moves during an edit.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (model_.mode() == EditMode::Browse)
                    showRow(current.row());
            });
    setChangeMode(false);
}

QWidget* WorksWindow::newField(const WorksField& f)
{
    QWidget* edit = nullptr;
    switch (f.kind) {
    case FieldKind::Date:
        edit = new DateField(this);
        break;
    case FieldKind::Situation: {
        auto* group = new QGroupBox(f.label, this);
        auto* grid = new QGridLayout(group);
        // situation_ holds the group of the last Situation field built, and showRow, shownValues
        // and confirmClicked read every Situation field through it.
        situation_ = new QButtonGroup(group);
        const QStringList items = workSituations();
        for (int i = 0; i < items.size(); ++i) {
            auto* b = new QRadioButton(items[i], group);
            b->setObjectName(QStringLiteral("RbSit%1").arg(i + 1));
            // Button ids start at 1, so checkedId() is -1 only when nothing is ticked; shownValues
            // relies on this with its > 0 test.
            situation_->addButton(b, i + 1);
            // Item i goes to row i % 4 and column i / 4, so item 5 lands in row 1, column 1. A
            // ninth item would open a third column.
            grid->addWidget(b, i % 4, i / 4);   // two columns
        }
        edit = group;
        break;
    }
    default: {
        auto* line = new QLineEdit(this);
        if (f.kind == FieldKind::Text) {
            line->setMaxLength(f.maxLength);
            // A short code (a CNPJ, a process number) is shown whole.
            if (f.maxLength <= 20)
                line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QString(f.maxLength, QLatin1Char('0')))
                                      + 16);
        }
        if (f.kind == FieldKind::Integer)
            line->setValidator(new QIntValidator(0, 2147483647, line));
        if (f.kind == FieldKind::Decimal)
            line->setAlignment(Qt::AlignRight);
        edit = line;
        break;
    }
    }
    edit->setObjectName(QStringLiteral("Ed") + f.column);
    fields_.insert(f.column, edit);
    // Enter or Down moves on, Up moves back; the amendments' date keeps its own keys.
    const bool ownKeys = f.kind == FieldKind::Date && model_.table().table == QLatin1String("TCEZQ_ADITOBRA");
    if (f.kind != FieldKind::Situation && !ownKeys)
        FocusKeys::install(edit->focusProxy() ? edit->focusProxy() : edit);
    return edit;
}

void WorksWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // loaded_ makes the load run on the first show only; showing the window again keeps the
    // model's rows and mode.
    if (loaded_)
        return;
    loaded_ = true;
    try {
        model_.load();
        grid_->showAllColumns(worksGridColumns(model_.table().table));
        grid_->reload(0);
        showRow(grid_->currentRow());
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        // The reject is queued because this is still inside showEvent. It goes through the
        // reject() override.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    setChangeMode(false);
}

void WorksWindow::showRow(int row)
{
    const RecordSet& rows = model_.rows();
    // An out-of-range row, such as -1 on an empty grid, blanks every field.
    const bool ok = row >= 0 && row < rows.rowCount();
    for (const WorksField& f : model_.table().fields()) {
        const QVariant v = ok ? rows.value(row, f.column) : QVariant();
        QWidget* w = fields_.value(f.column);
        if (auto* date = qobject_cast<DateField*>(w)) {
            date->setValue(v.toDate());
        } else if (f.kind == FieldKind::Situation) {
            // The stored text is read as a button id: "3" ticks button 3, while empty or unknown
            // text gives 0 or an id with no button, and then any ticked button is cleared.
            // Exclusivity is lifted for a moment because an exclusive group does not let its
            // ticked button be unticked.
            if (QAbstractButton* b = situation_->button(v.toString().toInt())) {
                b->setChecked(true);
            } else if (QAbstractButton* checked = situation_->checkedButton()) {
                situation_->setExclusive(false);
                checked->setChecked(false);
                situation_->setExclusive(true);
            }
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            QString text = v.toString();
            if (f.kind == FieldKind::Decimal && !text.isEmpty()) {
                // Two decimals, with the decimal comma.
                QStringList parts = text.split(QLatin1Char('.'));
                const QString cents = parts.value(1).leftJustified(2, QLatin1Char('0'));
                text = parts.value(0) + QLatin1Char(',') + cents;
            }
            line->setText(text);
        }
    }
}

QVariantMap WorksWindow::shownValues() const
{
    // Dates come from the field's shownValue and a Situation from its ticked id as text, or an
    // empty string. Line edits give their text as typed, so decimals keep the comma that showRow
    // put in.
    QVariantMap values;
    for (const WorksField& f : model_.table().fields()) {
        QWidget* w = fields_.value(f.column);
        if (auto* date = qobject_cast<DateField*>(w))
            values.insert(f.column, date->shownValue());
        else if (f.kind == FieldKind::Situation)
            values.insert(f.column, situation_->checkedId() > 0 ? QString::number(situation_->checkedId()) : QString());
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            values.insert(f.column, line->text());
    }
    return values;
}

void WorksWindow::setChangeMode(bool change)
{
    if (change)
        showEditMode(this);
    else
        showBrowseMode(this);
    // The bars keep their own rules.
    add_->setEnabled(true);
    change_->setEnabled(true);
    delete_->setEnabled(true);
    // "Confirmar" is enabled only in change mode, and closeClicked reads that state to choose
    // between closing the window and cancelling the edit.
    confirm_->setEnabled(change);
    close_->setEnabled(true);
}

void WorksWindow::addClicked()
{
    if (model_.mode() == EditMode::Change)
        return;
    // addEntry gives the new entry's row. The grid is reloaded on that row, and the fields show it
    // before the snapshot is taken.
    editRow_ = model_.addEntry();
    grid_->reload(editRow_);
    showRow(editRow_);
    setChangeMode(true);
    codeField_->setFocus(Qt::OtherFocusReason);
    close_->setText(QStringLiteral("Cancela&r"));
    // The snapshot is taken after the fields are filled, so hasPendingChanges sees only what the
    // user typed after this.
    valuesBeforeChange_ = shownValues();
}

void WorksWindow::changeClicked()
{
    if (model_.mode() == EditMode::Change)
        return;
    // If the model refuses the change, the window stays in Browse mode and nothing is shown.
    if (!model_.beginChange())
        return;
    // With no current row, the change goes to row 0.
    editRow_ = grid_->currentRow() < 0 ? 0 : grid_->currentRow();
    showRow(editRow_);
    setChangeMode(true);
    codeField_->setFocus(Qt::OtherFocusReason);
    close_->setText(QStringLiteral("Cancela&r"));
    valuesBeforeChange_ = shownValues();
}

void WorksWindow::deleteClicked()
{
    if (model_.mode() == EditMode::Change)
        return;
    const int row = grid_->currentRow();
    // With no current row on a non-empty list, row 0 is deleted; on an empty list the model
    // receives -1. The grid is then reloaded on the original row value.
    model_.deleteEntry(row < 0 && !model_.rows().isEmpty() ? 0 : row);
    grid_->reload(row);
    showRow(grid_->currentRow());
}

void WorksWindow::confirmClicked()
{
    QString missing;
    // On a failed save, missing names the column to fix. For a Situation field the stored widget
    // is the group box, situation_'s parent, so focus goes to its ticked radio button when there
    // is one, and to the group box otherwise.
    if (model_.confirmChanges(editRow_, shownValues(), &missing)) {
        setChangeMode(false);
        close_->setText(QStringLiteral("Fecha&r"));
        grid_->reload(0);
        showRow(grid_->currentRow());
        return;
    }
    if (!missing.isEmpty()) {
        if (QWidget* w = fields_.value(missing)) {
            if (situation_ && w == situation_->parent() && situation_->checkedButton())
                situation_->checkedButton()->setFocus(Qt::OtherFocusReason);
            else
                w->setFocus(Qt::OtherFocusReason);
        }
    }
}

bool WorksWindow::hasPendingChanges() const
{
    // Outside change mode nothing counts as pending, whatever the fields show.
    return model_.mode() == EditMode::Change && shownValues() != valuesBeforeChange_;
}

void WorksWindow::reject()
{
    // confirmClicked returns nothing, so a save counts as done when it left the model in Browse
    // mode. The window closes only when mayCloseWindow returns true.
    const auto save = [this] {
        confirmClicked();
        return model_.mode() == EditMode::Browse;
    };
    const auto discard = [this] { closeClicked(); };
    if (mayCloseWindow(dialogs_, hasPendingChanges(), save, discard))
        QDialog::reject();
}

void WorksWindow::closeClicked()
{
    // A disabled "Confirmar" means Browse mode, where this button is "Fechar" and closes the
    // window with OK. Otherwise it is "Cancelar", which discards the change and returns to the
    // edited row.
    if (!confirm_->isEnabled()) {
        accept();
        return;
    }
    try {
        model_.discardChanges();
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    setChangeMode(false);
    grid_->reload(editRow_);
    showRow(grid_->currentRow());
    close_->setText(QStringLiteral("Fecha&r"));
    // editRow_ goes back to -1 only here; confirmClicked leaves it as it was.
    editRow_ = -1;
}

std::optional<QString> WorksWindow::runLookup()
{
    std::optional<QString> chosen;
    // This stops a second lookup from opening while one is running, for example when focus leaving
    // the code field starts checkCode, which calls back here. The rollback puts inLookup_ back to
    // false on every exit, an exception included.
    if (inLookup_)
        return chosen;
    QScopedValueRollback<bool> busy(inLookup_, true);
    try {
        // The unique_ptr deletes the dialog when this scope ends, even though the dialog also has
        // this window as its parent.
        std::unique_ptr<WorksLookupWindow> lookup(WorksLookupWindow::make(model_.table().lookup, this));
        lookup->open(db_);
        // A lookup confirmed on an empty list gives no code and leaves the field as it was.
        if (lookup->exec() == QDialog::Accepted && !lookup->rows().isEmpty()) {
            chosen = lookup->chosenCode();
            codeField_->setText(*chosen);
        }
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    if (codeField_->isEnabled())
        codeField_->setFocus(Qt::OtherFocusReason);
    return chosen;
}

void WorksWindow::codeFieldLeft()
{
    // The check runs only in change mode, on an enabled code field, and not while a lookup is
    // open.
    if (inLookup_ || model_.mode() != EditMode::Change || !codeField_->isEnabled())
        return;
    try {
        // The callback lets checkCode open the lookup and get back the code chosen there, or
        // nothing.
        model_.checkCode(codeField_->text(), [this] { return runLookup(); });
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
}

// Each registry window differs only in the table description it passes up.
WorksRegisterWindow::WorksRegisterWindow(const WindowContext& context, QWidget* parent)
    : WorksWindow(context, WorksTable::works(), parent)
{
}

WorksContractsWindow::WorksContractsWindow(const WindowContext& context, QWidget* parent)
    : WorksWindow(context, WorksTable::contracts(), parent)
{
}

WorksFollowUpWindow::WorksFollowUpWindow(const WindowContext& context, QWidget* parent)
    : WorksWindow(context, WorksTable::followUps(), parent)
{
}

WorksAmendmentsWindow::WorksAmendmentsWindow(const WindowContext& context, QWidget* parent)
    : WorksWindow(context, WorksTable::amendments(), parent)
{
}

} // namespace tcezq
