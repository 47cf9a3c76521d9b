/*
 * Builds the generation panel from factory methods, each creating one group and keeping its
 * controls in members, then lays the groups out and connects their controls. Buttons owned by
 * GeneratedFilesBox and AnnexChoiceBox are forwarded as the panel's own signals through
 * signal-to-signal connections. runChoices reads the current state of the controls into a
 * RunChoices, and lockedBoxes and lockedControls name what a run disables. Every group must exist
 * before the constructor connects, since the connections reach into them.
 */
#include "ui/panel/GenerationPanel.h"

#include "app/Dialogs.h"
#include "courtdb/ImportTable.h"
#include "generation/Writer.h"
#include "ui/panel/AnnexChoiceBox.h"
#include "ui/panel/CheckBoxes.h"
#include "ui/widgets/FocusKeys.h"
#include "ui/panel/GeneratedFilesBox.h"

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

// Radios with the same parent are auto-exclusive, so checking one here unchecks its sibling.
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
    entityGroup_ = newEntityBox();
    fundGroup_ = newFundBox();
    QGroupBox* bimester = newBimesterBox();
    QGroupBox* kind = newFileKindBox();
    annexes_ = new AnnexChoiceBox(this);
    QGroupBox* imports = newImportBox();
    files_ = new GeneratedFilesBox(this);

    generate_ = files_->generateButton();
    close_ = files_->closeButton();

    // Entity and fund groups share one place; the filter radios choose which shows.
    fundGroup_->hide();
    // The hidden fund group gets the entity group's height, so swapping them in their shared cell
    // does not make the row change height.
    fundGroup_->setMinimumHeight(entityGroup_->sizeHint().height());
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->addWidget(filter, 0, 0);
    top->addWidget(entityGroup_, 0, 1);
    // Same cell (0, 1) as the entity group; only one of them is visible at a time, switched by
    // entityScopeChosen and fundScopeChosen.
    top->addWidget(fundGroup_, 0, 1);
    top->addWidget(bimester, 0, 2);
    top->addWidget(kind, 0, 3);
    top->setColumnStretch(1, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    // Annexes and imports share the row's width three to two.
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

    // toggled, not clicked: a tick-all changed from code also spreads to its boxes, as
    // bimesterChanged relies on.
    connect(annexes_->bimonthlyTickAll(), &QCheckBox::toggled, this, &GenerationPanel::allBimonthlyClicked);
    connect(annexes_->annualTickAll(), &QCheckBox::toggled, this, &GenerationPanel::allAnnualClicked);
    connect(annexes_->folderButton(), &QToolButton::clicked, this, &GenerationPanel::browseOutputFolder);
    // Signal-to-signal: a click emits the panel's generateClicked, and likewise for the three
    // buttons below.
    connect(generate_, &QPushButton::clicked, this, &GenerationPanel::generateClicked);
    connect(close_, &QPushButton::clicked, this, &GenerationPanel::closeClicked);
    connect(files_->historyButton(), &QPushButton::clicked, this, &GenerationPanel::historyClicked);
    connect(files_->cancelButton(), &QPushButton::clicked, this, &GenerationPanel::cancelClicked);
    // The item and column the signal carries are dropped, since fileListDoubleClicked takes no
    // arguments.
    connect(files_->list(), &QTreeWidget::itemDoubleClicked, this, &GenerationPanel::fileListDoubleClicked);
    FocusKeys::install(annexes_->folderBox());
    FocusKeys::install(bimester_);
    // Must run after AnnexChoiceBox has created the boxes, since they are looked up by object
    // name.
    markUnavailableAnnexes();
}

// The annexes whose writers this version does not have yet cannot be ticked (the run
// would refuse them).
void GenerationPanel::markUnavailableAnnexes()
{
    // Writers with a make function are left alone; for the others the box named by boxName is
    // marked unavailable, and a writer whose box is not found is skipped.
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
    // Entity starts checked, matching the fund group hidden in the constructor.
    entityScope_ = newRadio(box, QStringLiteral("Entidade"), "RbEnt", true);
    fundScope_ = newRadio(box, QStringLiteral("Fundo"), "rbfundo", false);
    auto* row = new QHBoxLayout(box);
    row->addWidget(entityScope_);
    row->addWidget(fundScope_);
    // clicked fires on a user's click, not when setChecked changes a radio from code; each handler
    // still checks its own radio before switching groups.
    connect(entityScope_, &QRadioButton::clicked, this, &GenerationPanel::entityScopeChosen);
    connect(fundScope_, &QRadioButton::clicked, this, &GenerationPanel::fundScopeChosen);
    return box;
}

QGroupBox* GenerationPanel::newEntityBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Entidade"), "GbEnt");
    entities_ = new QComboBox(box);
    entities_->setObjectName(QStringLiteral("cbent"));
    entities_->setMinimumWidth(180);
    entities_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* row = new QHBoxLayout(box);
    row->addWidget(entities_);
    return box;
}

QGroupBox* GenerationPanel::newFundBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Fundo"), "GbVin");
    fundCode_ = new QLineEdit(box);
    fundCode_->setObjectName(QStringLiteral("edfundo"));
    fundCode_->setMaxLength(3);
    // At most three digits; the validator also accepts an empty or partial code, so '', '7', '12'
    // and '123' pass while '12a' and '1234' do not.
    fundCode_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), fundCode_));
    // Wide enough for five zeros plus 16 px for frame and margins, so three digits always fit.
    fundCode_->setFixedWidth(fundCode_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    // The panel watches this box's events so eventFilter can report it losing the focus.
    fundCode_->installEventFilter(this);
    fundName_ = new QLabel(box);
    fundName_->setObjectName(QStringLiteral("lblfundo"));
    auto* row = new QHBoxLayout(box);
    row->addWidget(fundCode_);
    row->addWidget(fundName_, 1);
    return box;
}

QGroupBox* GenerationPanel::newBimesterBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Bimestre de Refêrencia"), "GbBimestre");
    bimester_ = new QComboBox(box);
    bimester_->setObjectName(QStringLiteral("bim_ref"));
    // Items 1º to 6º BIMESTRE sit at indexes 0 to 5: runChoices adds 1, and bimesterChanged treats
    // index 5, the sixth, as the one with the annual tab.
    for (int b = 1; b <= 6; ++b)
        bimester_->addItem(QStringLiteral("%1º BIMESTRE").arg(b));
    bimester_->setCurrentIndex(0);
    auto* row = new QHBoxLayout(box);
    row->addWidget(bimester_);
    // Connected after the first item becomes current, so building the box does not run
    // bimesterChanged.
    connect(bimester_, &QComboBox::currentIndexChanged, this, &GenerationPanel::bimesterChanged);
    return box;
}

QGroupBox* GenerationPanel::newFileKindBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Tipo do Arquivo"), "GbTipoArquivo");
    auto* row = new QHBoxLayout(box);
    original_ = newRadio(box, QStringLiteral("&Original"), "RBOriginal", true);
    row->addWidget(original_);
    regeneration_ = newRadio(box, QStringLiteral("&Regeração"), "RBRegeracao", false);
    row->addWidget(regeneration_);
    return box;
}

QGroupBox* GenerationPanel::newImportBox()
{
    QGroupBox* box = newGroup(this, QStringLiteral("Importação Automática"), "GbImportacao");
    importGroup_ = box;
    allImports_ = newTickAllBox(box, "CkAutTodos");
    auto* line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(3);
    grid->addWidget(allImports_, 0, 0, 1, 2);
    grid->addWidget(line, 1, 0, 1, 2);
    QList<NamedCaption> entries;
    // One box per importTable entry, named by its boxName, so runChoices can map a ticked box back
    // through findImport.
    for (const ImportInfo& import : importTable())
        entries.append({import.boxName, import.caption});
    imports_ = addCheckBoxes(box, grid, 2, 2, entries);
    // An empty stretching row after the last box keeps the boxes at the top of the group.
    grid->setRowStretch(grid->rowCount(), 1);
    connect(allImports_, &QCheckBox::toggled, this, &GenerationPanel::allImportsClicked);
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
    // The fund code and the entity item are both read whatever the scope; fundScope records which
    // radio is checked.
    choices.fundScope = fundScope_->isChecked();
    choices.fundCode = fundCode_->text();
    choices.entityItem = entities_->currentText();
    // Index 0 to 5 becomes bimester 1 to 6.
    choices.bimester = bimester_->currentIndex() + 1;
    choices.regeneration = regeneration_->isChecked();
    choices.outputFolder = folderBox()->text();
    // Annex codes follow writerTable's order, not the order of the boxes on screen; a writer whose
    // box is not found adds nothing.
    for (const WriterInfo& writer : writerTable()) {
        const auto* box = findChild<QCheckBox*>(writer.boxName);
        if (box && box->isChecked()) choices.annexes << writer.code;
    }
    // Each import box's object name is the boxName of the entry it was made from, so findImport
    // finds that entry and its code.
    for (const QCheckBox* box : imports_)
        if (box->isChecked())
            choices.imports << findImport(box->objectName())->code;
    return choices;
}

QList<QWidget*> GenerationPanel::lockedBoxes() const
{
    return {fundCode_, entities_, bimester_};
}

QList<QWidget*> GenerationPanel::lockedControls() const
{
    // The annex tabs and the whole import group are locked as single widgets; disabling a parent
    // disables every box inside it. The cancel button is not listed.
    return {entityScope_, fundScope_, annexes_->folderButton(), original_, regeneration_, annexes_->tabs(),
            importGroup_, generate_, historyButton(), close_};
}

QPushButton* GenerationPanel::cancelButton() const
{
    return files_->cancelButton();
}

QPushButton* GenerationPanel::historyButton() const
{
    return files_->historyButton();
}

void GenerationPanel::setEntities(const QStringList& items)
{
    entities_->clear();
    entities_->addItems(items);
    // Index -1 leaves nothing selected when the list is empty, so currentText then gives an empty
    // entity.
    entities_->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void GenerationPanel::setAnnualTabVisible(bool visible)
{
    annexes_->setAnnualVisible(visible);
}

bool GenerationPanel::annualTabVisible() const
{
    return annexes_->annualVisible();
}

void GenerationPanel::bimesterChanged()
{
    // Only index 5, the sixth bimester, shows the annual tab; any other hides it after unticking
    // its boxes, because runChoices reads ticked boxes whether they are visible or not.
    if (bimester_->currentIndex() == 5) {
        annexes_->setAnnualVisible(true);
        return;
    }
    // Unticking tick-all runs allAnnualClicked through toggled; the loop then also unticks the
    // unavailable boxes that handler skips.
    annexes_->annualTickAll()->setChecked(false);
    for (QCheckBox* box : annexes_->annualBoxes()) box->setChecked(false);
    annexes_->setAnnualVisible(false);
}

void GenerationPanel::entityScopeChosen()
{
    if (!entityScope_->isChecked()) return;
    entityGroup_->show();
    fundGroup_->hide();
    // Taken again each time the entity group shows, so the hidden fund group keeps its height.
    fundGroup_->setMinimumHeight(entityGroup_->sizeHint().height());
}

void GenerationPanel::fundScopeChosen()
{
    if (!fundScope_->isChecked()) return;
    fundGroup_->show();
    entityGroup_->hide();
}

void GenerationPanel::allBimonthlyClicked()
{
    setCheckedAll(annexes_->bimonthlyBoxes(), annexes_->bimonthlyTickAll()->isChecked());
}

void GenerationPanel::allAnnualClicked()
{
    const bool checked = annexes_->annualTickAll()->isChecked();
    // Unavailable boxes are skipped, so tick-all never ticks an annex whose writer is absent.
    for (QCheckBox* box : annexes_->annualBoxes())
        if (!isUnavailable(box)) box->setChecked(checked);
}

void GenerationPanel::allImportsClicked()
{
    setCheckedAll(imports_, allImports_->isChecked());
}

void GenerationPanel::browseOutputFolder()
{
    const QString folder = dialogs_.chooseFolder(QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"));
    // An empty folder leaves the box as it was; otherwise a chosen "C:/dados" on Windows becomes
    // "C:\dados\".
    if (folder.isEmpty()) return;
    // The box always ends with the separator: file names are appended to it as they stand.
    folderBox()->setText(QDir::toNativeSeparators(folder) + QDir::separator());
}

bool GenerationPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the box for another control of the window; switching to another window
    // or opening a menu is not leaving it.
    if (watched == fundCode_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a focus change inside the window emits fundBoxLeft.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit fundBoxLeft();
    }
    // The base filter does not consume the event, so the line edit still handles its own
    // focus-out.
    return QFrame::eventFilter(watched, event);
}

} // namespace tcezq
