/*
 * Runs the deduction revenue court code window: a DeductionRevenues model over the accounting
 * database, shown in a RegistryGrid. The model is opened the first time the window is shown, not
 * in the constructor. Alterar puts the model in change mode. In that mode, F1 or Pesquisar fills
 * the current row from the lookup, Confirmar saves and Cancelar drops the changes. showMode() sets
 * the buttons again from the model after each step.
 */
#include "ui/maintenance/DeductionRevenuesWindow.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/LockCheck.h"
#include "app/Session.h"
#include "ui/maintenance/CourtRevenueLookupWindow.h"
#include "ui/maintenance/GridEditing.h"
#include "ui/maintenance/PendingChanges.h"
#include "ui/maintenance/RegistryGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tcezq {

DeductionRevenuesWindow::DeductionRevenuesWindow(const WindowContext& context, QWidget* parent)
    : QDialog(parent),
      dialogs_(context.dialogs),
      session_(context.session),
      translator_(context.dialogs, [folder = context.session.programFolder()] { return readLockState(folder); }),
      model_(context.session.accountingDb(), context.dialogs, translator_, context.session.resolve(QStringLiteral("TD")))
{
    setObjectName(QStringLiteral("FrmDeducao"));
    setWindowTitle(QStringLiteral("Classifica Receita de Dedução"));

    lookup_ = newLinkButton("pesq", QStringLiteral("Pesquisar (F1)"), this);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("LblGrupo"));
    label_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    change_ = newButton("alterar", QStringLiteral("&Alterar"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(lookup_);
    top->addStretch(1);
    top->addWidget(label_);
    top->addStretch(1);
    top->addWidget(change_);

    grid_ = new RegistryGrid(model_.rows(),
                             {{QStringLiteral("CODRE"), QStringLiteral("Receita QUBA"), 120},
                              {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), 475},
                              {QStringLiteral("COD_TCE"), QStringLiteral("Receita TCE/ZQ"), -1, true}},
                             {colours::kCodeOdd, QColor()}, colours::kCodeSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));

    confirm_ = newButton("Confirmar", QStringLiteral("&Confirmar"), this);
    close_ = newButton("Fechar", QStringLiteral("Fecha&r"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(confirm_);
    bottom->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    setMinimumSize(560, 320);
    resize(780, 460);

    connect(change_, &QPushButton::clicked, this, &DeductionRevenuesWindow::changeClicked);
    connect(lookup_, &QPushButton::clicked, this, &DeductionRevenuesWindow::lookupClicked);
    connect(confirm_, &QPushButton::clicked, this, &DeductionRevenuesWindow::confirmClicked);
    // Enter confirms: in a cell once its value is in, elsewhere through the default button.
    confirm_->setDefault(true);
    confirmOnCellEnter(grid_, confirm_);
    connect(close_, &QPushButton::clicked, this, &DeductionRevenuesWindow::closeClicked);
    // WidgetWithChildrenShortcut keeps F1 active while focus is in the grid or in a cell editor
    // inside it; the isEnabled check limits it to change mode, the only mode in which showMode
    // enables the link.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), grid_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        if (lookup_->isEnabled())
            lookupClicked();
    });
    showMode();
}

void DeductionRevenuesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show; loaded_ makes the open and the first load happen only once.
    if (loaded_)
        return;
    loaded_ = true;
    try {
        if (!model_.open()) {
            // Rejecting is queued so that it runs after the show event returns, and it passes
            // through the reject() override below.
            QTimer::singleShot(0, this, &QDialog::reject);
            return;
        }
        label_->setText(model_.label());
        grid_->reload(0);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void DeductionRevenuesWindow::showMode()
{
    const bool change = model_.mode() == EditMode::Change;
    change_->setEnabled(!change);
    lookup_->setEnabled(change);
    confirm_->setEnabled(change);
    close_->setText(change ? QStringLiteral("Cancela&r") : QStringLiteral("Fecha&r"));
    grid_->setChangeMode(change);
}

void DeductionRevenuesWindow::changeClicked()
{
    model_.beginChange();
    showMode();
}

void DeductionRevenuesWindow::lookupClicked()
{
    if (model_.mode() != EditMode::Change)
        return;
    // A value still in a cell editor is written to the rows first, so the row taken below holds a
    // finished edit.
    grid_->commitPendingEdit();
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    try {
        // Uses the same tables folder as the model; the prefix "9" is passed to the lookup for its
        // list.
        CourtRevenueLookupWindow lookup(session_.resolve(QStringLiteral("TD")), QStringLiteral("9"), this);
        if (lookup.exec() != QDialog::Accepted || lookup.revenues().isEmpty())
            return;
        if (model_.assign(row, lookup.chosenCode(), lookup.chosenMov()))
            grid_->records()->rowsChanged({row});
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
}

void DeductionRevenuesWindow::confirmClicked()
{
    confirmGridChanges(*grid_, model_, dialogs_);
    // The save may end change mode (reject() treats Browse after confirming as saved), so the
    // buttons are read again from the model.
    showMode();
}

void DeductionRevenuesWindow::reject()
{
    // Sim runs confirmClicked and closes only when the model is back in Browse. Não runs
    // closeClicked, which in change mode discards the changes and stays open, after which this
    // call closes the window.
    if (mayCloseGridWindow(*grid_, model_, dialogs_, [this] { confirmClicked(); }, [this] { closeClicked(); }))
        QDialog::reject();
}

void DeductionRevenuesWindow::closeClicked()
{
    if (cancelGridChanges(*grid_, model_, dialogs_)) {
        // In browse mode the button reads Fechar and closes the window with Accepted; in change
        // mode it drops the changes and the window stays open.
        accept();
        return;
    }
    showMode();
}

} // namespace tcezq
