/*
 * Dialog that gives deduction revenues their court revenue code, using the same grid, mode and
 * confirmation helpers as the revenue classification window, but with no search bar or
 * reclassification. The model receives a translator whose callback reads the lock state of the
 * program folder. Opening happens on the first show and can be refused, which closes the window.
 * After opening, the red label shows the model's label text. Alterar, the F1 lookup, Confirmar and
 * Fechar follow the same mode rules through showMode.
 */
#include "ui/FrmDeducao.h"

#include "app/AppError.h"
#include "app/Dialogs.h"
#include "app/LockCheck.h"
#include "app/Session.h"
#include "ui/FrmPesTCE.h"
#include "ui/GridEditing.h"
#include "ui/PendingChanges.h"
#include "ui/RegistryGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tcezq {

// The folder is captured by value and readLockState runs each time the translator calls the
// callback, not once here.
TFrmDeducao::TFrmDeducao(const WindowContext& context, QWidget* parent)
    : QDialog(parent),
      dialogs_(context.dialogs),
      session_(context.session),
      translator_(context.dialogs, [folder = context.session.programFolder()] { return readLockState(folder); }),
      model_(context.session.conexao(), context.dialogs, translator_, context.session.resolve(QStringLiteral("TD")))
{
    setObjectName(QStringLiteral("FrmDeducao"));
    setWindowTitle(QStringLiteral("Classifica Receita de Dedução"));

    pesq_ = newLinkButton("pesq", QStringLiteral("Pesquisar (F1)"), this);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("LblGrupo"));
    label_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    alterar_ = newButton("alterar", QStringLiteral("&Alterar"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(pesq_);
    top->addStretch(1);
    top->addWidget(label_);
    top->addStretch(1);
    top->addWidget(alterar_);

    grid_ = new RegistryGrid(model_.rows(),
                             {{QStringLiteral("CODRE"), QStringLiteral("Receita QUBA"), 120},
                              {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), 475},
                              {QStringLiteral("COD_TCE"), QStringLiteral("Receita TCE/ZQ"), -1, true}},
                             {colours::kCodeOdd, QColor()}, colours::kCodeSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));

    Confirmar_ = newButton("Confirmar", QStringLiteral("&Confirmar"), this);
    Fechar_ = newButton("Fechar", QStringLiteral("Fecha&r"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Confirmar_);
    bottom->addWidget(Fechar_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    setMinimumSize(560, 320);
    resize(780, 460);

    connect(alterar_, &QPushButton::clicked, this, &TFrmDeducao::alterarClick);
    connect(pesq_, &QPushButton::clicked, this, &TFrmDeducao::pesqClick);
    connect(Confirmar_, &QPushButton::clicked, this, &TFrmDeducao::ConfirmarClick);
    // Enter confirms: in a cell once its value is in, elsewhere through the default button.
    Confirmar_->setDefault(true);
    confirmOnCellEnter(grid_, Confirmar_);
    connect(Fechar_, &QPushButton::clicked, this, &TFrmDeducao::FecharClick);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), grid_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        if (pesq_->isEnabled())
            pesqClick();
    });
    showMode();
}

void TFrmDeducao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    try {
        // When open returns false without throwing, the window closes with no message shown from
        // here.
        if (!model_.open()) {
            QTimer::singleShot(0, this, &QDialog::reject);
            return;
        }
        // The label is set only after a successful open.
        label_->setText(model_.label());
        grid_->reload(0);
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void TFrmDeducao::showMode()
{
    const bool change = model_.mode() == EditMode::Change;
    alterar_->setEnabled(!change);
    pesq_->setEnabled(change);
    Confirmar_->setEnabled(change);
    Fechar_->setText(change ? QStringLiteral("Cancela&r") : QStringLiteral("Fecha&r"));
    grid_->setChangeMode(change);
}

void TFrmDeducao::alterarClick()
{
    model_.alterar();
    showMode();
}

void TFrmDeducao::pesqClick()
{
    if (model_.mode() != EditMode::Change)
        return;
    grid_->commitPendingEdit();
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    try {
        // The lookup gets the path resolved for "TD" and the fixed argument "9". Unlike the
        // classification window, it is not positioned on the row's current code.
        TFrmPesTCE lookup(session_.resolve(QStringLiteral("TD")), QStringLiteral("9"), this);
        if (lookup.exec() != QDialog::Accepted || lookup.revenues().isEmpty())
            return;
        // assign reports whether the row changed, and only then is that single row redrawn.
        if (model_.assign(row, lookup.chosenCode(), lookup.chosenMov()))
            grid_->records()->rowsChanged({row});
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
}

void TFrmDeducao::ConfirmarClick()
{
    // The buttons are refreshed whether or not the save succeeded, so they match the model's
    // resulting mode.
    confirmGridChanges(*grid_, model_, dialogs_);
    showMode();
}

void TFrmDeducao::reject()
{
    // Confirmar and Fechar serve as save and discard when the person is asked about unsaved
    // changes.
    if (mayCloseGridWindow(*grid_, model_, dialogs_, [this] { ConfirmarClick(); }, [this] { FecharClick(); }))
        QDialog::reject();
}

void TFrmDeducao::FecharClick()
{
    // True from cancelGridChanges closes the window. Otherwise the window stays open with its
    // buttons set from the mode.
    if (cancelGridChanges(*grid_, model_, dialogs_)) {
        accept();
        return;
    }
    showMode();
}

} // namespace tcezq
