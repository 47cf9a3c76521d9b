/*
 * A shared window for two tables that pair an entity or a fund with its court code. The
 * constructor takes the table, object name, title and grid columns, and the two subclasses at the
 * end supply them. Editing happens in the grid cells. The grid helpers do the confirming,
 * cancelling and asking on close, and after each of them showMode reads the model's mode to set
 * the buttons and the grid. Rows are loaded on the first show only.
 */
#include "ui/maintenance/CourtCodesWindow.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "ui/maintenance/GridEditing.h"
#include "ui/maintenance/PendingChanges.h"
#include "ui/maintenance/RegistryGrid.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace tcezq {

CourtCodeWindow::CourtCodeWindow(const WindowContext& context, CourtCodeTable table, const char* name,
                                 const QString& title, QList<GridColumn> columns, QWidget* parent)
    : QDialog(parent), dialogs_(context.dialogs), model_(context.session.accountingDb(), context.dialogs, std::move(table))
{
    setObjectName(QString::fromLatin1(name));

    // F1 has nothing to look up here: the button stays disabled.
    auto* pesq = newLinkButton("pesq", QStringLiteral("Pesquisar (F1)"), this);
    pesq->setEnabled(false);
    change_ = newButton("alterar", QStringLiteral("&Alterar"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(pesq);
    top->addStretch(1);
    top->addWidget(change_);

    grid_ = new RegistryGrid(model_.rows(), std::move(columns), {colours::kCodeOdd, QColor()},
                             colours::kCodeSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));

    confirm_ = newButton("Confirmar", QStringLiteral("&Confirmar"), this);
    close_ = newButton("Fechar", QStringLiteral("Fecha&r"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(confirm_);
    bottom->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(newTitleBand(title, this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addLayout(top);
    body->addWidget(grid_, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);
    setMinimumSize(480, 320);
    resize(720, 460);

    connect(change_, &QPushButton::clicked, this, &CourtCodeWindow::changeClicked);
    connect(confirm_, &QPushButton::clicked, this, &CourtCodeWindow::confirmClicked);
    // Enter confirms: in a cell once its value is in, elsewhere through the default button.
    confirm_->setDefault(true);
    confirmOnCellEnter(grid_, confirm_);
    connect(close_, &QPushButton::clicked, this, &CourtCodeWindow::closeClicked);
    // A double-click starts a change only from browse mode.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (model_.mode() == EditMode::Browse)
            changeClicked();
    });
    showMode();
}

void CourtCodeWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    try {
        model_.load();
        grid_->reload(0);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        // The close is queued and runs once control returns to the event loop, after this show
        // completes.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void CourtCodeWindow::showMode()
{
    // Everything is read back from the model, so after any call the buttons match the mode the
    // model actually holds, even when that call failed.
    const bool change = model_.mode() == EditMode::Change;
    change_->setEnabled(!change);
    confirm_->setEnabled(change);
    close_->setText(change ? QStringLiteral("Cancela&r") : QStringLiteral("Fecha&r"));
    grid_->setChangeMode(change);
}

void CourtCodeWindow::changeClicked()
{
    // The result of beginChange is not checked, because showMode below shows whichever mode the
    // model is left in.
    model_.beginChange();
    showMode();
}

void CourtCodeWindow::confirmClicked()
{
    confirmGridChanges(*grid_, model_, dialogs_);
    showMode();
}

void CourtCodeWindow::reject()
{
    // Saving goes through confirmClicked and discarding through closeClicked, so either answer
    // also updates the buttons.
    if (mayCloseGridWindow(*grid_, model_, dialogs_, [this] { confirmClicked(); }, [this] { closeClicked(); }))
        QDialog::reject();
}

void CourtCodeWindow::closeClicked()
{
    // A true result closes the window as accepted. Otherwise the window stays open and showMode
    // shows the mode the model is left in.
    if (cancelGridChanges(*grid_, model_, dialogs_)) {
        accept();
        return;
    }
    showMode();
}

// Only the table, object name, title and columns differ between the two windows.
EntityCodesWindow::EntityCodesWindow(const WindowContext& context, QWidget* parent)
    : CourtCodeWindow(context, CourtCodeTable::entities(), "FrmEntidade",
                      QStringLiteral("  Relacionamento entre Empresa e Orgão TCE/ZQ"),
                      {{QStringLiteral("NOME"), QStringLiteral("Nome da Entidade"), 520},
                       {QStringLiteral("COD_TCE"), QStringLiteral("Cód. TCE/ZQ"), -1, true}},
                      parent)
{
}

// The fund number is shown as a whole number, before the abbreviated name and the court code.
FundCodesWindow::FundCodesWindow(const WindowContext& context, QWidget* parent)
    : CourtCodeWindow(context, CourtCodeTable::funds(), "FrmFundos",
                      QStringLiteral("  Relacionamento entre Fundo e Orgão do TCE/ZQ"),
                      {{QStringLiteral("FUNDO"), QStringLiteral("Fundo"), 60, false, ColumnKind::WholeNumber},
                       {QStringLiteral("NOMEABREVIADO"), QStringLiteral("Nome"), 488},
                       {QStringLiteral("COD_TCE"), QStringLiteral("Cód. TCE/ZQ"), -1, true}},
                      parent)
{
}

} // namespace tcezq
