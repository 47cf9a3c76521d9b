/*
 * Dialog that assigns a court revenue code (COD_TCE) to each local revenue. The
 * RevenueClassification model does the work and a RegistryGrid shows its rows. The constructor
 * reads the court revenue table, builds the search bar, grid and buttons, and sets the buttons
 * from the model's mode. Data is loaded on the first show. Alterar enters change mode, where the
 * F1 lookup and typed cells set codes; Confirmar and Fechar end it through the shared grid
 * helpers. showMode keeps the buttons in step with the mode.
 */
#include "ui/FrmClassRec.h"

#include "app/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "registries/CourtRevenues.h"
#include "ui/FrmPesTCE.h"
#include "ui/GridEditing.h"
#include "ui/PendingChanges.h"
#include "ui/RegistryGrid.h"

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

// loadCourtRevenueTable runs before any widget is created, so if it throws, no half-built window
// is left behind.
TFrmClassRec::TFrmClassRec(const WindowContext& context, QWidget* parent)
    : QDialog(parent),
      dialogs_(context.dialogs),
      model_(context.session.conexao(), context.dialogs, context.session.resolve(QStringLiteral("TD")))
{
    // The court revenue table must be readable before the window opens.
    loadCourtRevenueTable(model_.tablesDir());

    setObjectName(QStringLiteral("FrmClassRec"));

    reclassificar_ = newButton("reclassificar", QStringLiteral("C&lassificar"), this);
    alterar_ = newButton("alterar", QStringLiteral("&Alterar"), this);

    auto* group = new QGroupBox(QStringLiteral("Consulta Receita"), this);
    byCode_ = new QRadioButton(QStringLiteral("Rec. Quba"), group);
    byCode_->setObjectName(QStringLiteral("RbQuba"));
    // Rec. Quba starts checked, so a search made without choosing goes by CODRE.
    byCode_->setChecked(true);
    byCourtCode_ = new QRadioButton(QStringLiteral("Rec. TCE"), group);
    byCourtCode_->setObjectName(QStringLiteral("RbTCE"));
    byName_ = new QRadioButton(QStringLiteral("Descr. Rec. Quba"), group);
    byName_->setObjectName(QStringLiteral("RbDescricao"));
    MaskEdit1_ = new QLineEdit(group);
    MaskEdit1_->setObjectName(QStringLiteral("MaskEdit1"));
    forceUpperCase(MaskEdit1_);
    pesquisar_ = new QToolButton(group);
    pesquisar_->setObjectName(QStringLiteral("pesquisar"));
    pesquisar_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* search = new QHBoxLayout(group);
    search->addWidget(byCode_);
    search->addWidget(byCourtCode_);
    search->addWidget(byName_);
    search->addWidget(MaskEdit1_, 1);
    search->addWidget(pesquisar_);

    pesq_ = newLinkButton("pesq", QStringLiteral("Pesquisar (F1)"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(reclassificar_);
    top->addWidget(alterar_);
    top->addWidget(group, 1);
    top->addWidget(pesq_);

    grid_ = new RegistryGrid(model_.rows(),
                             {{QStringLiteral("CODRE"), QStringLiteral("Receita QUBA"), 130},
                              {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), 498},
                              {QStringLiteral("COD_TCE"), QStringLiteral("Receita TCE/ZQ"), 104, true}},
                             {colours::kCodeOdd, QColor()}, colours::kCodeSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));

    Confirmar_ = newButton("Confirmar", QStringLiteral("&Confirmar"), this);
    Fechar_ = newButton("Fechar", QStringLiteral("Fecha&r"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Confirmar_);
    bottom->addWidget(Fechar_);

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

    connect(alterar_, &QPushButton::clicked, this, &TFrmClassRec::alterarClick);
    connect(reclassificar_, &QPushButton::clicked, this, &TFrmClassRec::reclassificarClick);
    connect(pesq_, &QPushButton::clicked, this, &TFrmClassRec::pesqClick);
    connect(Confirmar_, &QPushButton::clicked, this, &TFrmClassRec::ConfirmarClick);
    // Enter confirms: in a cell once its value is in, elsewhere through the default button.
    Confirmar_->setDefault(true);
    confirmOnCellEnter(grid_, Confirmar_);
    connect(Fechar_, &QPushButton::clicked, this, &TFrmClassRec::FecharClick);
    connect(pesquisar_, &QToolButton::clicked, this, &TFrmClassRec::pesquisarClick);
    onEnter(MaskEdit1_, [this] { pesquisarClick(); });
    // WidgetWithChildrenShortcut makes F1 fire only while focus is in the grid or its cell editor.
    // The handler checks pesq_, so F1 does nothing in browse mode.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), grid_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        if (pesq_->isEnabled())
            pesqClick();
    });
    // The buttons start in step with whatever mode the model begins in, before any data is loaded.
    showMode();
}

void TFrmClassRec::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // loaded_ limits loading to the first show; showing the window again doesn't reload it.
    if (loaded_)
        return;
    loaded_ = true;
    try {
        model_.load();
        grid_->reload(0);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        // The zero-delay timer lets showEvent return before the dialog rejects itself.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void TFrmClassRec::showMode()
{
    // In change mode only the lookup, Confirmar and grid editing are live. In browse mode Alterar,
    // Classificar and the search button are live instead, and the last button reads Fecha&r rather
    // than Cancela&r.
    const bool change = model_.mode() == EditMode::Change;
    alterar_->setEnabled(!change);
    reclassificar_->setEnabled(!change);
    pesquisar_->setEnabled(!change);
    pesq_->setEnabled(change);
    Confirmar_->setEnabled(change);
    Fechar_->setText(change ? QStringLiteral("Cancela&r") : QStringLiteral("Fecha&r"));
    grid_->setChangeMode(change);
}

void TFrmClassRec::alterarClick()
{
    model_.alterar();
    showMode();
}

void TFrmClassRec::pesqClick()
{
    if (model_.mode() != EditMode::Change)
        return;
    // A cell still being edited is written first, so the row and its COD_TCE reflect what was
    // typed.
    grid_->commitPendingEdit();
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    try {
        TFrmPesTCE lookup(model_.tablesDir(), QString(), this);
        // locate is given the row's current COD_TCE before the lookup is shown.
        lookup.locate(model_.rows().text(row, QStringLiteral("COD_TCE")));
        // Cancelling the lookup, or an empty revenues list, leaves the row untouched.
        if (lookup.exec() != QDialog::Accepted || lookup.revenues().isEmpty())
            return;
        // assign returns every row it changed, and all of them are redrawn. When more than one
        // changed, the selection goes back to the first row.
        const QList<int> changed = model_.assign(row, lookup.chosenCode(), lookup.chosenMov());
        grid_->records()->rowsChanged(changed);
        if (changed.size() > 1)
            grid_->selectRow(0);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
}

void TFrmClassRec::ConfirmarClick()
{
    confirmGridChanges(*grid_, model_, dialogs_);
    showMode();
}

void TFrmClassRec::reject()
{
    // Confirmar and Fechar are passed as the save and discard actions. The dialog closes only when
    // mayCloseGridWindow returns true.
    if (mayCloseGridWindow(*grid_, model_, dialogs_, [this] { ConfirmarClick(); }, [this] { FecharClick(); }))
        QDialog::reject();
}

void TFrmClassRec::FecharClick()
{
    // When cancelGridChanges returns true the window closes with accept. Otherwise it stays open
    // and the buttons follow the model's current mode.
    if (cancelGridChanges(*grid_, model_, dialogs_)) {
        accept();
        return;
    }
    showMode();
}

void TFrmClassRec::reclassificarClick()
{
    // Classificar runs only in browse mode. The grid reloads even after an error, so it shows
    // whatever the model now holds.
    if (model_.mode() != EditMode::Browse)
        return;
    try {
        model_.reclassificar();
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    grid_->reload(0);
}

void TFrmClassRec::pesquisarClick()
{
    // The column follows the checked radio button, with NOMRE as the fallback when neither code
    // button is checked.
    const QString column = byCode_->isChecked() ? QStringLiteral("CODRE")
        : byCourtCode_->isChecked()             ? QStringLiteral("COD_TCE")
                                                : QStringLiteral("NOMRE");
    // A negative row from search leaves the current selection unchanged.
    const int row = model_.search(column, MaskEdit1_->text());
    if (row >= 0)
        grid_->selectRow(row);
}

} // namespace tcezq
