/*
 * Builds the generation panel and turns its controls into the choices of a run. The constructor
 * creates the groups in focus order and puts the entity and fund groups in the same grid cell. It
 * connects the annex, button and file-list signals either to the panel's slots or straight on to
 * the panel's own signals, and finally greys out the annex boxes that have no writer. The slots
 * handle what needs no database: switching between the entity and fund groups, showing the annual
 * annexes only for the sixth bimester, the tick-all boxes and the output folder. runChoices reads
 * the widgets at the moment it is called, so the caller always gets their current state.
 */
#include "ui/GenerationPanel.h"

#include "app/Dialogs.h"
#include "generation/Writer.h"
#include "ui/AnnexChoiceBox.h"
#include "ui/CheckBoxes.h"
#include "ui/FocusKeys.h"
#include "ui/GeneratedFilesBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tcezq {

namespace {

QGroupBox* newGroup(QWidget* parent, const QString& title, const char* name)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QRadioButton* newRadio(QWidget* parent, const QString& caption, const char* name, bool checked)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setChecked(checked);
    return radio;
}

} // namespace

GenerationPanel::GenerationPanel(Dialogs& dialogs, QWidget* parent) : QFrame(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("PnGerar"));
    setFrameShape(QFrame::StyledPanel);

    // Created in the order the focus should travel.
    QGroupBox* filter = newFilterBox();
    GbEnt_ = newEntityBox();
    GbVin_ = newFundBox();
    QGroupBox* bimester = newBimesterBox();
    QGroupBox* kind = newFileKindBox();
    annexes_ = new AnnexChoiceBox(this);
    QGroupBox* imports = newImportBox();
    files_ = new GeneratedFilesBox(this);

    // The generate and close buttons belong to the files box; the pointers kept here let the
    // inline accessors return them directly.
    gerar_ = files_->gerarButton();
    fechar_ = files_->fecharButton();

    // Entity and fund groups share one place; the filter radios choose which shows.
    GbVin_->hide();
    // The hidden fund group gets the entity group's height, so swapping the two in their shared
    // cell does not make the top row jump.
    GbVin_->setMinimumHeight(GbEnt_->sizeHint().height());
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->addWidget(filter, 0, 0);
    top->addWidget(GbEnt_, 0, 1);
    // Same cell as GbEnt_; the radio slots keep only one of the two visible.
    top->addWidget(GbVin_, 0, 1);
    top->addWidget(bimester, 0, 2);
    top->addWidget(kind, 0, 3);
    top->setColumnStretch(1, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    // The annex choices and the import box share the row width 3 to 2.
    middle->addWidget(annexes_, 3);
    middle->addWidget(imports, 2);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(8);
    body->addLayout(top);
    body->addLayout(middle);
    body->addWidget(files_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(newTitleBar());
    layout->addLayout(body, 1);

    connect(annexes_->bimonthlyTickAll(), &QCheckBox::toggled, this, &GenerationPanel::CkBimTodosClick);
    connect(annexes_->annualTickAll(), &QCheckBox::toggled, this, &GenerationPanel::CkAnualTodosClick);
    connect(annexes_->folderButton(), &QToolButton::clicked, this, &GenerationPanel::pespClick);
    // These clicks are not handled here: they are re-emitted as the panel's own signals for the
    // main window.
    connect(gerar_, &QPushButton::clicked, this, &GenerationPanel::gerarClicked);
    connect(fechar_, &QPushButton::clicked, this, &GenerationPanel::fecharClicked);
    connect(files_->historicoButton(), &QPushButton::clicked, this, &GenerationPanel::historicoClicked);
    connect(files_->cancelarButton(), &QPushButton::clicked, this, &GenerationPanel::cancelarClicked);
    connect(files_->list(), &QTreeWidget::itemDoubleClicked, this, &GenerationPanel::fileListDoubleClicked);
    FocusKeys::install(annexes_->folderBox());
    FocusKeys::install(bim_ref_);
    // Must come after every group exists, since it finds the annex boxes by object name among the
    // panel's descendants.
    markUnavailableAnnexes();
}

// The annexes whose writers this version does not have yet cannot be ticked (the run
// would refuse them).
void GenerationPanel::markUnavailableAnnexes()
{
    // A writer entry with no make function has no writer yet; its box is found by name and marked,
    // and a name with no matching box is skipped.
    for (const WriterInfo& writer : writerTable()) {
        if (writer.make) continue;
        if (auto* box = findChild<QCheckBox*>(writer.boxName))
            setUnavailable(box, QStringLiteral("Disponível em breve"));
    }
}

QWidget* GenerationPanel::newTitleBar()
{
    auto* title = new QLabel(QStringLiteral("  Gerador de Arquivos"), this);
    title->setObjectName(QStringLiteral("PnTitulo"));
    title->setMinimumHeight(26);
    title->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; padding-left: 4px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e8c, stop:1 #6f9fd8); }"));
    return title;
}

QGroupBox* GenerationPanel::newFilterBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Tipo de Filtro"), "GbFiltro");
    // Entity starts checked, matching the constructor showing GbEnt_ and hiding GbVin_.
    RbEnt_ = newRadio(box, QStringLiteral("Entidade"), "RbEnt", true);
    rbfundo_ = newRadio(box, QStringLiteral("Fundo"), "rbfundo", false);
    auto* row = new QHBoxLayout(box);
    row->addWidget(RbEnt_);
    row->addWidget(rbfundo_);
    // Connected to clicked, not toggled: a setChecked call from code does not emit clicked, so it
    // does not switch the groups; only a click does.
    connect(RbEnt_, &QRadioButton::clicked, this, &GenerationPanel::RbEntClick);
    connect(rbfundo_, &QRadioButton::clicked, this, &GenerationPanel::rbfundoClick);
    return box;
}

QGroupBox* GenerationPanel::newEntityBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Entidade"), "GbEnt");
    cbent_ = new QComboBox(box);
    cbent_->setObjectName(QStringLiteral("cbent"));
    cbent_->setMinimumWidth(180);
    cbent_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* row = new QHBoxLayout(box);
    row->addWidget(cbent_);
    return box;
}

QGroupBox* GenerationPanel::newFundBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Fundo"), "GbVin");
    edfundo_ = new QLineEdit(box);
    edfundo_->setObjectName(QStringLiteral("edfundo"));
    // Up to three digits, such as "7" or "123"; "12a" and a fourth digit are refused, while an
    // empty box is allowed.
    edfundo_->setMaxLength(3);
    edfundo_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edfundo_));
    // Wide enough for five zeros plus 16 px of frame and padding.
    edfundo_->setFixedWidth(edfundo_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    // Lets eventFilter see edfundo losing the focus.
    edfundo_->installEventFilter(this);
    lblfundo_ = new QLabel(box);
    lblfundo_->setObjectName(QStringLiteral("lblfundo"));
    auto* row = new QHBoxLayout(box);
    row->addWidget(edfundo_);
    row->addWidget(lblfundo_, 1);
    return box;
}

QGroupBox* GenerationPanel::newBimesterBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Bimestre de Refêrencia"), "GbBimestre");
    bim_ref_ = new QComboBox(box);
    bim_ref_->setObjectName(QStringLiteral("bim_ref"));
    // Six items, so index 0 to 5 stands for bimester 1 to 6; runChoices adds 1 and bim_refChange
    // tests index 5.
    for (int b = 1; b <= 6; ++b)
        bim_ref_->addItem(QStringLiteral("%1º BIMESTRE").arg(b));
    bim_ref_->setCurrentIndex(0);
    auto* row = new QHBoxLayout(box);
    row->addWidget(bim_ref_);
    connect(bim_ref_, &QComboBox::currentIndexChanged, this, &GenerationPanel::bim_refChange);
    return box;
}

QGroupBox* GenerationPanel::newFileKindBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Tipo do Arquivo"), "GbTipoArquivo");
    auto* row = new QHBoxLayout(box);
    // No pointer is kept to "Original": both radios sit in one group box and exclude each other,
    // so regeneration unchecked means original.
    row->addWidget(newRadio(box, QStringLiteral("&Original"), "RBOriginal", true));
    RBRegeracao_ = newRadio(box, QStringLiteral("&Regeração"), "RBRegeracao", false);
    row->addWidget(RBRegeracao_);
    return box;
}

QGroupBox* GenerationPanel::newImportBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Importação Automática"), "GbImportacao");
    CkAutTodos_ = newTickAllBox(box, "CkAutTodos");
    auto* line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(3);
    grid->addWidget(CkAutTodos_, 0, 0, 1, 2);
    grid->addWidget(line, 1, 0, 1, 2);
    imports_ = addCheckBoxes(box, grid, 2, 2,
                             {{"Imp3", "Anexo 03"}, {"Imp5", "Anexo 05"}, {"Imp6", "Anexo 06"},
                              {"Imp7", "Anexo 07"}, {"Imp11", "Anexo 11"}, {"Imp12", "Anexo 12"},
                              {"Imp15", "Anexo 15"}, {"Imp16", "Anexo 16"}, {"Imp26", "Anexo 26"}});
    // An empty stretching row after the last one keeps the import boxes packed at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    connect(CkAutTodos_, &QCheckBox::toggled, this, &GenerationPanel::CkAutTodosClick);
    return box;
}

QLineEdit* GenerationPanel::folderBox() const { return annexes_->folderBox(); }
QTreeWidget* GenerationPanel::fileList() const { return files_->list(); }
ReconciliationLine* GenerationPanel::reconciliationLine() const { return files_->reconciliationLine(); }
QProgressBar* GenerationPanel::fileBar() const { return files_->fileBar(); }
QProgressBar* GenerationPanel::overallBar() const { return files_->overallBar(); }

RunChoices GenerationPanel::runChoices() const
{
    RunChoices choices;
    choices.fundScope = rbfundo_->isChecked();
    choices.fundCode = edfundo_->text();
    choices.entityItem = cbent_->currentText();
    // The index is zero-based, so the first item gives bimester 1 and the sixth gives 6.
    choices.bimester = bim_ref_->currentIndex() + 1;
    choices.regeneration = RBRegeracao_->isChecked();
    choices.outputFolder = folderBox()->text();
    // Walking the writer table puts the annex codes in table order, whatever the order of the
    // boxes on screen; a writer with no box of its name adds nothing.
    for (const WriterInfo& writer : writerTable()) {
        const auto* box = findChild<QCheckBox*>(writer.boxName);
        if (box && box->isChecked()) choices.annexes << writer.code;
    }
    // "Imp3" is court annex "03", "Imp11" annex "11".
    for (const QCheckBox* box : imports_)
        if (box->isChecked())
            choices.imports << box->objectName().mid(3).rightJustified(2, QLatin1Char('0'));
    return choices;
}

QPushButton* GenerationPanel::cancelarButton() const
{
    return files_->cancelarButton();
}

QPushButton* GenerationPanel::historicoButton() const
{
    return files_->historicoButton();
}

void GenerationPanel::setEntities(const QStringList& items)
{
    cbent_->clear();
    cbent_->addItems(items);
    // An empty list leaves the box with no selection (-1), so currentText is empty.
    cbent_->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void GenerationPanel::setAnnualTabVisible(bool visible)
{
    annexes_->setAnnualVisible(visible);
}

bool GenerationPanel::annualTabVisible() const
{
    return annexes_->annualVisible();
}

// At index 5 (the sixth bimester) the annual tab is shown and its ticks are kept. For any other
// bimester every annual tick is cleared before the tab is hidden, so annexes that cannot be seen
// are not carried into a run. Unchecking the tick-all box first also fires CkAnualTodosClick
// through its toggled signal.
void GenerationPanel::bim_refChange()
{
    if (bim_ref_->currentIndex() == 5) {
        annexes_->setAnnualVisible(true);
        return;
    }
    annexes_->annualTickAll()->setChecked(false);
    for (QCheckBox* box : annexes_->annualBoxes()) box->setChecked(false);
    annexes_->setAnnualVisible(false);
}

void GenerationPanel::RbEntClick()
{
    // The slot acts only when its radio ends up checked.
    if (!RbEnt_->isChecked()) return;
    GbEnt_->show();
    GbVin_->hide();
    // The height is taken again each time, so the hidden fund group follows the entity group's
    // current size.
    GbVin_->setMinimumHeight(GbEnt_->sizeHint().height());
}

void GenerationPanel::rbfundoClick()
{
    if (!rbfundo_->isChecked()) return;
    GbVin_->show();
    GbEnt_->hide();
}

void GenerationPanel::CkBimTodosClick()
{
    // Unlike the annual tick-all, which walks annualBoxes and skips unavailable boxes, the
    // bimonthly and import tick-alls go through setCheckedByPrefix with a name prefix.
    setCheckedByPrefix(this, QStringLiteral("RB"), annexes_->bimonthlyTickAll()->isChecked());
}

void GenerationPanel::CkAnualTodosClick()
{
    const bool checked = annexes_->annualTickAll()->isChecked();
    for (QCheckBox* box : annexes_->annualBoxes())
        if (!isUnavailable(box)) box->setChecked(checked);
}

void GenerationPanel::CkAutTodosClick()
{
    setCheckedByPrefix(this, QStringLiteral("IMP"), CkAutTodos_->isChecked());
}

void GenerationPanel::pespClick()
{
    const QString folder = dialogs_.chooseFolder(QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"));
    // An empty result leaves the folder box as it was.
    if (folder.isEmpty()) return;
    // The box always ends with the separator: file names are appended to it as they stand.
    folderBox()->setText(QDir::toNativeSeparators(folder) + QDir::separator());
}

bool GenerationPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the box for another control of the window; switching to another window
    // or opening a menu is not leaving it.
    if (watched == edfundo_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit fundBoxLeft();
    }
    // The event is always passed on and never consumed, so edfundo still handles its own
    // focus-out.
    return QFrame::eventFilter(watched, event);
}

} // namespace tcezq
