/*
 * Edits the law number and date of each budget unit, shown as a grid of the units' rows under an
 * entry panel. showRow fills the panel from the current row whenever the selection moves or the
 * rows are reset. The window is in browse or change mode as the model reports it; lock and unlock
 * set every child control to match, and each path that ends a change (okClicked, cancelClicked)
 * calls lock and then enables the close button again. Rows are read on the first show only. In
 * change mode only the law number and date can be typed, and reject compares them with the copy
 * changeClicked took to decide whether to ask before closing.
 */
#include "ui/maintenance/BudgetUnitsWindow.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "registries/EntryCheck.h"
#include "ui/widgets/DateField.h"
#include "ui/widgets/FocusKeys.h"
#include "ui/maintenance/PendingChanges.h"
#include "ui/maintenance/RegistryGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tcezq {

namespace {

// tagOf reads a control without this property as 0. In this file only the grid is given a tag (99,
// below).
const char* const kTag = "tag";   // the product's tag of a control (2, 55, 99...)

int tagOf(const QWidget* w)
{
    return w->property(kTag).toInt();
}

// Only the Base role is changed, the background of edits and item views; the rest of the widget's
// palette stays as it was.
void fill(QWidget* w, const QColor& colour)
{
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

BudgetUnitsWindow::BudgetUnitsWindow(const WindowContext& context, QWidget* parent)
    : QDialog(parent), dialogs_(context.dialogs), model_(context.session.accountingDb(), context.dialogs)
{
    setObjectName(QStringLiteral("FrmUnidadeOrcam"));

    change_ = newButton("alterar", QStringLiteral("&Alterar"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(change_);
    top->addStretch(1);

    // The entry panel: the law first in tab order, the unit's own columns after it.
    law_ = newEdit("EdLei", this);
    // Only whole numbers from 0 to the largest 32-bit int are accepted, so a minus sign or a
    // letter cannot be typed.
    law_->setValidator(new QIntValidator(0, 2147483647, law_));
    lawDate_ = new DateField(this);
    lawDate_->setObjectName(QStringLiteral("EdDtLei"));
    // The unit's own codes are never typed into: each shows its code as stored (an
    // organ has three digits, "001").
    branch_ = newEdit("EdPoder", this);
    organ_ = newEdit("EdOrgao", this);
    unit_ = newEdit("EdUnidade", this);
    name_ = newEdit("EdNome", this);
    auto* panel = new QGridLayout;
    // Each label goes in row 0 and its field goes under it in row 1 of the same column. The
    // description gets four times the stretch of each law field. The three code columns get none
    // and are held narrow by the maximum widths set below.
    const struct { const char* label; QWidget* edit; int stretch; } entries[] = {
        {"Poder", branch_, 0}, {"Orgão", organ_, 0}, {"Unid.", unit_, 0},
        {"Descrição", name_, 4}, {"Lei Nº", law_, 1}, {"Data da Lei", lawDate_, 1},
    };
    int column = 0;
    for (const auto& e : entries) {
        panel->addWidget(new QLabel(QString::fromUtf8(e.label), this), 0, column);
        panel->addWidget(e.edit, 1, column);
        panel->setColumnStretch(column, e.stretch);
        ++column;
    }
    branch_->setMaximumWidth(44);
    organ_->setMaximumWidth(50);
    unit_->setMaximumWidth(44);
    setTabOrder(law_, lawDate_);
    FocusKeys::install(law_);

    // Each column names a field of the model's rows, a header and a width in pixels.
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
    // Tag 99 decides how lock and unlock treat the grid. It is neither 2 nor 55, so lock enables
    // the grid on kWorksOdd and unlock disables it on the button colour. The current row therefore
    // cannot move while a law is being typed.
    grid_->setProperty(kTag, 99);
    grid_->setShowGrid(true);

    ok_ = newButton("btnok", QStringLiteral("&Confirmar"), this);
    cancel_ = newButton("btncancel", QStringLiteral("Fecha&r"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);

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

    connect(change_, &QPushButton::clicked, this, &BudgetUnitsWindow::changeClicked);
    connect(ok_, &QPushButton::clicked, this, &BudgetUnitsWindow::okClicked);
    // Enter confirms: "Lei Nº" moves on to "Data da Lei", where Enter presses "&Confirmar".
    ok_->setDefault(true);
    confirmOnEnter(lawDate_->editor(), ok_);
    connect(cancel_, &QPushButton::clicked, this, &BudgetUnitsWindow::cancelClicked);
    // A double-click starts a change only in browse mode. In change mode it is ignored, so it
    // never begins a second change over the one being typed.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (model_.mode() == EditMode::Browse)
            changeClicked();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showRow(current.row()); });
    // A reset of the rows refills the panel from whatever row is current. After a confirm or a
    // discard, the panel therefore shows the stored values rather than what was typed.
    connect(grid_->records(), &QAbstractItemModel::modelReset, this, [this] { showRow(grid_->currentRow()); });
    // The window starts in browse mode, before any row is loaded.
    lock();
}

void BudgetUnitsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Rows are loaded on the first show only. Showing the window again keeps the rows and any
    // change in progress.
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
    lock();
    // lock disables the button named btncancel unless it carries tag 2, so it is enabled again
    // here and the window can always be closed.
    cancel_->setEnabled(true);
}

void BudgetUnitsWindow::showRow(int row)
{
    const RecordSet& rows = model_.rows();
    // A row outside the model, such as -1 when the grid is empty, blanks every field and gives the
    // date field a null date.
    const bool ok = row >= 0 && row < rows.rowCount();
    const auto text = [&](const char* column) { return ok ? rows.text(row, QString::fromLatin1(column)) : QString(); };
    branch_->setText(text("PODER"));
    organ_->setText(text("ORGAO"));
    unit_->setText(text("UNIDADE"));
    name_->setText(text("NOME"));
    law_->setText(text("LEI_NUMERO"));
    lawDate_->setValue(ok ? rows.value(row, QStringLiteral("DT_LEI")).toDate() : QDate());
}

void BudgetUnitsWindow::lock()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : findChildren<QWidget*>()) {
        const int tag = tagOf(w);
        // The six entry fields are matched by pointer, so their tags play no part here.
        if (w == law_ || w == lawDate_ || w == branch_ || w == organ_ || w == unit_ || w == name_) {
            w->setEnabled(false);
            fill(w, colours::kUnitsLocked);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString name = b->objectName().toLower();
            const bool okOrCancel = name == QLatin1String("btnok") || name == QLatin1String("btncancel");
            // Confirm and close, matched by lowercased object name, are enabled only with tag 2,
            // and every other button only without it. unlock inverts both, so with untagged
            // buttons browse mode offers Alterar and change mode offers Confirmar and Cancelar.
            b->setEnabled(okOrCancel ? tag == 2 : tag != 2);
        } else if (w == grid_) {
            const bool gridTag2 = tag == 2;
            grid_->setEnabled(!gridTag2);
            // With tag 2 or 55 the grid gets the button-face colour in browse mode and the odd-row
            // colour in change mode. Any other tag, such as the grid's 99, gets the reverse.
            fill(grid_, gridTag2 || tag == 55 ? buttonFace : colours::kWorksOdd);
        }
    }
}

void BudgetUnitsWindow::unlock()
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : findChildren<QWidget*>()) {
        const int tag = tagOf(w);
        if (w == law_ || w == lawDate_ || w == branch_ || w == organ_ || w == unit_ || w == name_) {
            w->setEnabled(true);
            fill(w, QApplication::palette().color(QPalette::Base));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString name = b->objectName().toLower();
            const bool okOrCancel = name == QLatin1String("btnok") || name == QLatin1String("btncancel");
            b->setEnabled(okOrCancel ? tag != 2 : tag == 2);
        } else if (w == grid_) {
            const bool gridTag2 = tag == 2;
            grid_->setEnabled(gridTag2);
            fill(grid_, gridTag2 || tag == 55 ? colours::kWorksOdd : buttonFace);
        }
    }
}

void BudgetUnitsWindow::changeClicked()
{
    // If the change is refused, the window stays in browse mode untouched.
    if (!model_.beginChange())
        return;
    unlock();
    cancel_->setEnabled(true);
    cancel_->setText(QStringLiteral("Cancela&r"));
    // unlock has just enabled all six entry fields. The unit's own codes and description are
    // disabled again, so only the law number and date can be typed.
    for (QWidget* w : {static_cast<QWidget*>(branch_), static_cast<QWidget*>(organ_),
                       static_cast<QWidget*>(unit_), static_cast<QWidget*>(name_)})
        w->setEnabled(false);
    law_->setFocus(Qt::OtherFocusReason);
    // The copy is taken after the fields are enabled. reject compares against it only while the
    // model is in change mode.
    lawBeforeChange_ = shownLaw();
}

QVariantList BudgetUnitsWindow::shownLaw() const
{
    // The date comes as the field shows it, either a QDate or the typed text (okClicked handles
    // both). A partly typed date therefore still counts as a change.
    return {law_->text(), lawDate_->shownValue()};
}

void BudgetUnitsWindow::reject()
{
    // The person is asked only in change mode, and only when the number or date differs from the
    // copy changeClicked took. Otherwise the window closes at once.
    const bool pending = model_.mode() == EditMode::Change && shownLaw() != lawBeforeChange_;
    // Saving counts as done only if okClicked brought the model back to browse mode. A refused
    // field or a failed confirm keeps the window open.
    const auto save = [this] {
        okClicked();
        return model_.mode() == EditMode::Browse;
    };
    const auto discard = [this] { cancelClicked(); };
    if (mayCloseWindow(dialogs_, pending, save, discard))
        QDialog::reject();
}

void BudgetUnitsWindow::okClicked()
{
    const int row = grid_->currentRow();
    // With no current row (-1), nothing is checked or posted, but confirmChanges still runs.
    if (row >= 0) {
        // The law as typed is checked first: nothing is saved while a field is refused.
        QString field;
        const QVariant date = lawDate_->shownValue();
        // On refusal, acceptEntry names the refused column in field. DT_LEI sends the focus to the
        // date field; any other name sends it to the law number.
        if (!model_.acceptEntry(law_->text(), date, &field)) {
            (field == QLatin1String("DT_LEI") ? static_cast<QWidget*>(lawDate_) : law_)->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A date the field holds as text is parsed with parseDate. Text that does not parse is
        // posted as a null QDate.
        model_.post(row, law_->text(),
                    date.metaType().id() == QMetaType::QDate ? date.toDate()
                                                             : parseDate(date.toString()).value_or(QDate()));
    }
    if (!model_.confirmChanges().ok())
        return;   // change mode, the typed law still there to correct
    lock();
    cancel_->setEnabled(true);
    cancel_->setText(QStringLiteral("Fecha&r"));
    // Reloading at the same row keeps the selection where the change was made, and the reset
    // refills the panel from the stored values.
    grid_->reload(row);
}

void BudgetUnitsWindow::cancelClicked()
{
    // In browse mode this button reads Fechar and closes the window as accepted.
    if (model_.mode() == EditMode::Browse) {
        accept();
        return;
    }
    // The row is kept so the grid can be reloaded at the row the person was on.
    const int row = grid_->currentRow();
    lock();
    cancel_->setEnabled(true);
    cancel_->setText(QStringLiteral("Fecha&r"));
    try {
        model_.discardChanges();
    } catch (const AppError& e) {
        // A failed discard is reported, but the window is still put back in browse mode and
        // reloaded.
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
    }
    grid_->reload(row);
}

} // namespace tcezq
