/*
 * Builds the revenue classification dialog around a RevenueClassification model and a RegistryGrid
 * over its rows, sending each button to the model. The model's mode drives the window. In browse
 * mode change, reclassify and search are enabled. In change mode only lookup and confirm are, and
 * close becomes cancel. showMode reapplies this after each action. Rows are loaded on the first
 * show rather than in the constructor, so a failed load is reported and the dialog then rejects
 * itself. Confirm, cancel and closing with unsaved changes go through shared grid helpers given
 * the grid, the model and the dialogs.
 */
#include "ui/maintenance/RevenueClassificationWindow.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "registries/CourtRevenues.h"
#include "ui/maintenance/CourtRevenueLookupWindow.h"
#include "ui/maintenance/GridEditing.h"
#include "ui/maintenance/PendingChanges.h"
#include "ui/maintenance/RegistryGrid.h"

#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcezq {

RevenueClassificationWindow::RevenueClassificationWindow(const WindowContext& context, QWidget* parent)
    : QDialog(parent),
      dialogs_(context.dialogs),
      model_(context.session.accountingDb(), context.dialogs, context.session.resolve(QStringLiteral("TD")))
{
    // The court revenue table must be readable before the window opens.
    loadCourtRevenueTable(model_.tablesDir());

    setObjectName(QStringLiteral("FrmClassRec"));

    reclassify_ = newButton("reclassificar", QStringLiteral("C&lassificar"), this);
    change_ = newButton("alterar", QStringLiteral("&Alterar"), this);

    auto* group = new QGroupBox(QStringLiteral("Consulta Receita"), this);
    byCode_ = new QRadioButton(QStringLiteral("Rec. Quba"), group);
    byCode_->setObjectName(QStringLiteral("RbQuba"));
    // Searching by the local revenue code is the starting choice.
    byCode_->setChecked(true);
    byCourtCode_ = new QRadioButton(QStringLiteral("Rec. TCE"), group);
    byCourtCode_->setObjectName(QStringLiteral("RbTCE"));
    byName_ = new QRadioButton(QStringLiteral("Descr. Rec. Quba"), group);
    byName_->setObjectName(QStringLiteral("RbDescricao"));
    searchText_ = new QLineEdit(group);
    searchText_->setObjectName(QStringLiteral("MaskEdit1"));
    forceUpperCase(searchText_);
    search_ = new QToolButton(group);
    search_->setObjectName(QStringLiteral("pesquisar"));
    search_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* search = new QHBoxLayout(group);
    search->addWidget(byCode_);
    search->addWidget(byCourtCode_);
    search->addWidget(byName_);
    search->addWidget(searchText_, 1);
    search->addWidget(search_);

    lookup_ = newLinkButton("pesq", QStringLiteral("Pesquisar (F1)"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(reclassify_);
    top->addWidget(change_);
    top->addWidget(group, 1);
    top->addWidget(lookup_);

    // Three columns of 130, 498 and 104 pixels; only COD_TCE is marked editable, so in change mode
    // it is the cell that opens.
    grid_ = new RegistryGrid(model_.rows(),
                             {{QStringLiteral("CODRE"), QStringLiteral("Receita QUBA"), 130},
                              {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), 498},
                              {QStringLiteral("COD_TCE"), QStringLiteral("Receita TCE/ZQ"), 104, true}},
                             {colours::kCodeOdd, QColor()}, colours::kCodeSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));

    confirm_ = newButton("Confirmar", QStringLiteral("&Confirmar"), this);
    close_ = newButton("Fechar", QStringLiteral("Fecha&r"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(confirm_);
    bottom->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(newTitleBand(QStringLiteral("  Classificação das Receitas"), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addLayout(top);
    body->addWidget(grid_, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);
    setMinimumSize(720, 420);
    resize(880, 600);

    connect(change_, &QPushButton::clicked, this, &RevenueClassificationWindow::changeClicked);
    connect(reclassify_, &QPushButton::clicked, this, &RevenueClassificationWindow::reclassifyClicked);
    connect(lookup_, &QPushButton::clicked, this, &RevenueClassificationWindow::lookupClicked);
    connect(confirm_, &QPushButton::clicked, this, &RevenueClassificationWindow::confirmClicked);
    // Enter confirms: in a cell once its value is in, elsewhere through the default button.
    confirm_->setDefault(true);
    confirmOnCellEnter(grid_, confirm_);
    connect(close_, &QPushButton::clicked, this, &RevenueClassificationWindow::closeClicked);
    connect(search_, &QToolButton::clicked, this, &RevenueClassificationWindow::searchClicked);
    onEnter(searchText_, [this] { searchClicked(); });
    // The shortcut belongs to the grid and its children, so F1 pressed in the search box does
    // nothing; it also does nothing unless lookup is enabled, which showMode allows only in change
    // mode.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), grid_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        if (lookup_->isEnabled())
            lookupClicked();
    });
    // Buttons are set from the model's mode before any rows are loaded.
    showMode();
}

void RevenueClassificationWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // loaded_ keeps a later show of the same dialog from loading again.
    if (loaded_)
        return;
    loaded_ = true;
    try {
        model_.load();
        // After loading, the first row is selected.
        grid_->reload(0);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        // The zero-delay timer runs reject after showEvent has returned, so the dialog is not
        // closed in the middle of being shown.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void RevenueClassificationWindow::showMode()
{
    const bool change = model_.mode() == EditMode::Change;
    change_->setEnabled(!change);
    reclassify_->setEnabled(!change);
    search_->setEnabled(!change);
    lookup_->setEnabled(change);
    confirm_->setEnabled(change);
    close_->setText(change ? QStringLiteral("Cancela&r") : QStringLiteral("Fecha&r"));
    grid_->setChangeMode(change);
}

void RevenueClassificationWindow::changeClicked()
{
    model_.beginChange();
    // showMode puts the grid in change mode, which opens the current row's COD_TCE cell.
    showMode();
}

void RevenueClassificationWindow::lookupClicked()
{
    if (model_.mode() != EditMode::Change)
        return;
    // A code still being typed is committed first, so the lookup is positioned at the value
    // actually in the row.
    grid_->commitPendingEdit();
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    try {
        CourtRevenueLookupWindow lookup(model_.tablesDir(), QString(), this);
        lookup.locate(model_.rows().text(row, QStringLiteral("COD_TCE")));
        // A cancelled lookup, or one with no revenues, leaves the row untouched.
        if (lookup.exec() != QDialog::Accepted || lookup.revenues().isEmpty())
            return;
        // assign returns every row it changed, which may be more than the current one; those rows
        // are repainted, and when more than one changed the selection goes back to the first row.
        const QList<int> changed = model_.assign(row, lookup.chosenCode(), lookup.chosenMov());
        grid_->records()->rowsChanged(changed);
        if (changed.size() > 1)
            grid_->selectRow(0);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
}

void RevenueClassificationWindow::confirmClicked()
{
    // showMode follows whatever mode the model is left in, so if the confirm does not complete the
    // window can stay in change mode.
    confirmGridChanges(*grid_, model_, dialogs_);
    showMode();
}

void RevenueClassificationWindow::reject()
{
    // The two callbacks let the helper save or cancel through the same paths as the buttons; the
    // dialog closes only when the helper returns true.
    if (mayCloseGridWindow(*grid_, model_, dialogs_, [this] { confirmClicked(); }, [this] { closeClicked(); }))
        QDialog::reject();
}

void RevenueClassificationWindow::closeClicked()
{
    // When cancelGridChanges returns true the dialog closes with accept; otherwise it stays open
    // and its buttons follow the model's mode.
    if (cancelGridChanges(*grid_, model_, dialogs_)) {
        accept();
        return;
    }
    showMode();
}

void RevenueClassificationWindow::reclassifyClicked()
{
    // Reclassifying is refused while changes are being made.
    if (model_.mode() != EditMode::Browse)
        return;
    try {
        model_.reclassify();
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    // The grid is reloaded even after an error, so it shows whatever the model now holds, from the
    // first row.
    grid_->reload(0);
}

void RevenueClassificationWindow::searchClicked()
{
    // The description column is the fallback when neither code option is checked.
    const QString column = byCode_->isChecked() ? QStringLiteral("CODRE")
        : byCourtCode_->isChecked()             ? QStringLiteral("COD_TCE")
                                                : QStringLiteral("NOMRE");
    // A negative result (nothing found) leaves the selection where it was.
    const int row = model_.search(column, searchText_->text());
    if (row >= 0)
        grid_->selectRow(row);
}

} // namespace tcezq
