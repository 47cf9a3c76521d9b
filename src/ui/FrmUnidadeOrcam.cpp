/*
 * Dialog for the budget units, where only a unit's law number and law date can be changed. The
 * grid and an entry panel share the current row: showRow copies that row into the panel on each
 * row change and each model reset. lock and unlock switch the panel, buttons and grid between
 * browse and change state, partly by each control's "tag" property. alterarClick enters change
 * mode, btnokClick checks, posts and confirms the typed law, and btncancelClick cancels a change
 * or closes the window.
 */
#include "ui/FrmUnidadeOrcam.h"

#include "app/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "registries/EntryCheck.h"
#include "ui/DateField.h"
#include "ui/FocusKeys.h"
#include "ui/PendingChanges.h"
#include "ui/RegistryGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tcezq {

namespace {

const char* const kTag = "tag";   // the product's tag of a control (2, 55, 99...)

int tagOf(const QWidget* w)
{
    // A widget without the property reads as 0.
    return w->property(kTag).toInt();
}

void fill(QWidget* w, const QColor& colour)
{
    // Only the Base role changes, which is the background of entry fields and item views.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

QLineEdit* newEdit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

TFrmUnidadeOrcam::TFrmUnidadeOrcam(const WindowContext& context, QWidget* parent)
    : QDialog(parent), dialogs_(context.dialogs), model_(context.session.conexao(), context.dialogs)
{
    setObjectName(QStringLiteral("FrmUnidadeOrcam"));

    alterar_ = newButton("alterar", QStringLiteral("&Alterar"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(alterar_);
    top->addStretch(1);

    // The entry panel: the law first in tab order, the unit's own columns after it.
    lei_ = newEdit("EdLei", this);
    // Only non-negative whole numbers up to 2147483647 (the 32-bit int maximum) can be typed.
    lei_->setValidator(new QIntValidator(0, 2147483647, lei_));
    dtLei_ = new DateField(this);
    dtLei_->setObjectName(QStringLiteral("EdDtLei"));
    // The unit's own codes are never typed into: each shows its code as stored (an
    // organ has three digits, "001").
    poder_ = newEdit("EdPoder", this);
    orgao_ = newEdit("EdOrgao", this);
    unidade_ = newEdit("EdUnidade", this);
    nome_ = newEdit("EdNome", this);
    auto* panel = new QGridLayout;
    // Labels go in row 0 and editors in row 1. Stretch gives Descrição four shares, each law field
    // one, and the code fields none.
    const struct { const char* label; QWidget* edit; int stretch; } entries[] = {
        {"Poder", poder_, 0}, {"Orgão", orgao_, 0}, {"Unid.", unidade_, 0},
        {"Descrição", nome_, 4}, {"Lei Nº", lei_, 1}, {"Data da Lei", dtLei_, 1},
    };
    int column = 0;
    for (const auto& e : entries) {
        panel->addWidget(new QLabel(QString::fromUtf8(e.label), this), 0, column);
        panel->addWidget(e.edit, 1, column);
        panel->setColumnStretch(column, e.stretch);
        ++column;
    }
    poder_->setMaximumWidth(44);
    orgao_->setMaximumWidth(50);
    unidade_->setMaximumWidth(44);
    // Only lei_ then dtLei_ need an order, since the other editors stay disabled while editing.
    setTabOrder(lei_, dtLei_);
    FocusKeys::install(lei_);

    grid_ = new RegistryGrid(model_.rows(),
                             {{QStringLiteral("PODER"), QStringLiteral("Poder"), 44},
                              {QStringLiteral("ORGAO"), QStringLiteral("Orgão"), 45},
                              {QStringLiteral("UNIDADE"), QStringLiteral("Unidade"), 51},
                              {QStringLiteral("NOME"), QStringLiteral("Descrição"), 307},
                              {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei Nº        "), 80, false,
                               ColumnKind::WholeNumber},
                              {QStringLiteral("DT_LEI"), QStringLiteral("Data da Lei"), 88, false, ColumnKind::Date}},
                             {colours::kUnitsOdd, QColor(Qt::white)}, colours::kWorksSelected, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    // With tag 99 the grid takes the branch for tags other than 2 and 55: enabled with kWorksOdd
    // when locked, disabled with the button face when unlocked.
    grid_->setProperty(kTag, 99);
    grid_->setShowGrid(true);

    btnok_ = newButton("btnok", QStringLiteral("&Confirmar"), this);
    btncancel_ = newButton("btncancel", QStringLiteral("Fecha&r"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnok_);
    bottom->addWidget(btncancel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(newTitleBand(QStringLiteral("  Unidades Orçamentárias"), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addLayout(top);
    body->addLayout(panel);
    body->addWidget(grid_, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);
    setMinimumSize(600, 400);
    resize(720, 520);

    connect(alterar_, &QPushButton::clicked, this, &TFrmUnidadeOrcam::alterarClick);
    connect(btnok_, &QPushButton::clicked, this, &TFrmUnidadeOrcam::btnokClick);
    // Enter confirms: "Lei Nº" moves on to "Data da Lei", where Enter presses "&Confirmar".
    btnok_->setDefault(true);
    confirmOnEnter(dtLei_->editor(), btnok_);
    connect(btncancel_, &QPushButton::clicked, this, &TFrmUnidadeOrcam::btncancelClick);
    // A double-click starts a change only in browse mode.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (model_.mode() == EditMode::Browse)
            alterarClick();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showRow(current.row()); });
    // After a reload resets the model, the panel is refilled from the current row, since
    // currentRowChanged may not fire for the same row.
    connect(grid_->records(), &QAbstractItemModel::modelReset, this, [this] { showRow(grid_->currentRow()); });
    // The window starts locked: panel editors disabled and tinted, grid usable.
    lock();
}

void TFrmUnidadeOrcam::showEvent(QShowEvent* event)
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
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    // lock runs even after a failed load. Fechar is enabled again afterwards because lock disables
    // it unless it carries tag 2.
    lock();
    btncancel_->setEnabled(true);
}

void TFrmUnidadeOrcam::showRow(int row)
{
    const RecordSet& rows = model_.rows();
    // A row outside the record set, such as -1 when there is no current row, blanks every field
    // and clears the date.
    const bool ok = row >= 0 && row < rows.rowCount();
    const auto text = [&](const char* column) { return ok ? rows.text(row, QString::fromLatin1(column)) : QString(); };
    poder_->setText(text("PODER"));
    orgao_->setText(text("ORGAO"));
    unidade_->setText(text("UNIDADE"));
    nome_->setText(text("NOME"));
    lei_->setText(text("LEI_NUMERO"));
    dtLei_->setValue(ok ? rows.value(row, QStringLiteral("DT_LEI")).toDate() : QDate());
}

void TFrmUnidadeOrcam::lock()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : findChildren<QWidget*>()) {
        const int tag = tagOf(w);
        // The six panel editors are matched by pointer, whatever their tag.
        if (w == lei_ || w == dtLei_ || w == poder_ || w == orgao_ || w == unidade_ || w == nome_) {
            w->setEnabled(false);
            fill(w, colours::kUnitsLocked);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString name = b->objectName().toLower();
            const bool okOrCancel = name == QLatin1String("btnok") || name == QLatin1String("btncancel");
            // A button with tag 0 is handled like this: Confirmar and Fechar are disabled and
            // every other button, such as Alterar, is enabled. Tag 2 inverts this.
            b->setEnabled(okOrCancel ? tag == 2 : tag != 2);
        } else if (w == grid_) {
            const bool gridTag2 = tag == 2;
            grid_->setEnabled(!gridTag2);
            // Tag 2 or 55 gives the button face colour; any other tag gives kWorksOdd.
            fill(grid_, gridTag2 || tag == 55 ? buttonFace : colours::kWorksOdd);
        }
    }
}

void TFrmUnidadeOrcam::unlock()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : findChildren<QWidget*>()) {
        const int tag = tagOf(w);
        if (w == lei_ || w == dtLei_ || w == poder_ || w == orgao_ || w == unidade_ || w == nome_) {
            w->setEnabled(true);
            fill(w, QApplication::palette().color(QPalette::Base));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString name = b->objectName().toLower();
            const bool okOrCancel = name == QLatin1String("btnok") || name == QLatin1String("btncancel");
            // The reverse of lock: with tag 0, Confirmar and Fechar are enabled and the other
            // buttons disabled.
            b->setEnabled(okOrCancel ? tag != 2 : tag == 2);
        } else if (w == grid_) {
            const bool gridTag2 = tag == 2;
            grid_->setEnabled(gridTag2);
            // Here tag 2 or 55 gets kWorksOdd and every other tag, 99 included, gets the button
            // face colour.
            fill(grid_, gridTag2 || tag == 55 ? colours::kWorksOdd : buttonFace);
        }
    }
}

void TFrmUnidadeOrcam::alterarClick()
{
    // If the model refuses, the window stays locked.
    if (!model_.alterar())
        return;
    unlock();
    btncancel_->setEnabled(true);
    btncancel_->setText(QStringLiteral("Cancela&r"));
    // unlock enabled all six editors. The unit's codes and name are disabled again so that only
    // the law can be edited.
    for (QWidget* w : {static_cast<QWidget*>(poder_), static_cast<QWidget*>(orgao_),
                       static_cast<QWidget*>(unidade_), static_cast<QWidget*>(nome_)})
        w->setEnabled(false);
    lei_->setFocus(Qt::OtherFocusReason);
    // The law as shown on entry is the baseline that reject compares with to detect unsaved
    // changes.
    lawBeforeChange_ = shownLaw();
}

QVariantList TFrmUnidadeOrcam::shownLaw() const
{
    return {lei_->text(), dtLei_->shownValue()};
}

void TFrmUnidadeOrcam::reject()
{
    // A change is pending only in change mode and only when the law fields differ from the
    // baseline. Saving counts as done only if confirmation brings the model back to browse mode.
    const bool pending = model_.mode() == EditMode::Change && shownLaw() != lawBeforeChange_;
    const auto save = [this] {
        btnokClick();
        return model_.mode() == EditMode::Browse;
    };
    const auto discard = [this] { btncancelClick(); };
    if (mayCloseWindow(dialogs_, pending, save, discard))
        QDialog::reject();
}

void TFrmUnidadeOrcam::btnokClick()
{
    const int row = grid_->currentRow();
    if (row >= 0) {
        // The law as typed is checked first: nothing is saved while a field is refused.
        QString field;
        const QVariant date = dtLei_->shownValue();
        if (!model_.acceptEntry(lei_->text(), date, &field)) {
            (field == QLatin1String("DT_LEI") ? static_cast<QWidget*>(dtLei_) : lei_)->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A date shown as text goes through parseDate; text it can't parse becomes a null QDate.
        model_.post(row, lei_->text(),
                    date.metaType().id() == QMetaType::QDate ? date.toDate()
                                                             : parseDate(date.toString()).value_or(QDate()));
    }
    // With no current row nothing is posted, but confirmar still runs.
    if (!model_.confirmar().ok())
        return;   // change mode, the typed law still there to correct
    lock();
    btncancel_->setEnabled(true);
    btncancel_->setText(QStringLiteral("Fecha&r"));
    // The reload keeps the row that was just edited selected.
    grid_->reload(row);
}

void TFrmUnidadeOrcam::btncancelClick()
{
    // In browse mode this button closes the window with accept.
    if (model_.mode() == EditMode::Browse) {
        accept();
        return;
    }
    // The row is read before cancelar so the reload returns to it. The grid reloads even when
    // cancelar throws.
    const int row = grid_->currentRow();
    lock();
    btncancel_->setEnabled(true);
    btncancel_->setText(QStringLiteral("Fecha&r"));
    try {
        model_.cancelar();
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    grid_->reload(row);
}

} // namespace tcezq
