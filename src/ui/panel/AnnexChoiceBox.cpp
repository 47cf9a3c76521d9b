/*
 * A group box with a read-only folder line, its button, and two tabs of annex check boxes built
 * from the writer table. Each page has a tick-all box, a separator, and then the boxes three to a
 * row from grid row 2. Nothing here connects the folder button or the tick-all boxes; callers
 * reach them through the accessors.
 */
#include "ui/panel/AnnexChoiceBox.h"

#include "generation/Writer.h"
#include "ui/panel/CheckBoxes.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcezq {

namespace {

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A tab page: the tick-all box, a line, then the boxes in three columns.
QGridLayout* newTickAllPage(QWidget* page, QCheckBox* tickAll)
{
    // The tick-all box takes row 0 and the separator row 1, each across all three columns, which
    // is why addWriterBoxes starts at row 2.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(3);
    grid->addWidget(tickAll, 0, 0, 1, 3);
    grid->addWidget(separator(page), 1, 0, 1, 3);
    return grid;
}

void finishPage(QGridLayout* grid)
{
    // An empty stretching row after the last one keeps the boxes packed at the top, and equal
    // column stretches split the width in three.
    grid->setRowStretch(grid->rowCount(), 1);
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
}

} // namespace

AnnexChoiceBox::AnnexChoiceBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Selecione o(s) Arquivo(s) a ser(em) Gerado(s)"), parent)
{
    setObjectName(QStringLiteral("GbArquivos"));

    auto* folderCaption = new QLabel(QStringLiteral("Pasta onde os arquivos serão salvos"), this);
    folderCaption->setObjectName(QStringLiteral("LblLocal"));
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("edtLocal"));
    // Read-only, so the folder text changes only through code, such as the handler of the folder
    // button.
    folder_->setReadOnly(true);
    folderCaption->setBuddy(folder_);
    folderButton_ = new QToolButton(this);
    folderButton_->setObjectName(QStringLiteral("pesp"));
    folderButton_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    folderButton_->setToolTip(QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"));
    // StrongFocus lets Tab reach the tool button as well as a click.
    folderButton_->setFocusPolicy(Qt::StrongFocus);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PgArquivos"));
    bimonthlyPage_ = newBimonthlyPage();
    annualPage_ = newAnnualPage();
    tabs_->addTab(bimonthlyPage_, QStringLiteral("Bimestral"));
    tabs_->addTab(annualPage_, QStringLiteral("Anual"));

    // The folder on one line: its caption, the box and the button.
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(4);
    folderRow->addWidget(folderCaption);
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(folderButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addLayout(folderRow);
    layout->addWidget(tabs_, 1);
}

// The boxes of a tab, from the writer table, three to a row.
QList<QCheckBox*> AnnexChoiceBox::addWriterBoxes(QWidget* page, QGridLayout* grid, bool annual)
{
    // The boxes follow the order of writerBoxes(annual), each named and captioned from its writer.
    // With three columns from row 2, the fourth writer goes to row 3, column 0.
    QList<NamedCaption> entries;
    for (const WriterInfo* writer : writerBoxes(annual))
        entries.append({writer->boxName, writer->caption});
    return addCheckBoxes(page, grid, 2, 3, entries);
}

QWidget* AnnexChoiceBox::newBimonthlyPage()
{
    // The page is created without a parent; addTab in the constructor makes the tab widget its
    // parent.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TsBimestral"));
    allBimonthly_ = newTickAllBox(page, "CkBimTodos");
    QGridLayout* grid = newTickAllPage(page, allBimonthly_);
    bimonthly_ = addWriterBoxes(page, grid, false);
    finishPage(grid);
    return page;
}

QWidget* AnnexChoiceBox::newAnnualPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TsAnual"));
    allAnnual_ = newTickAllBox(page, "CkAnualTodos");
    QGridLayout* grid = newTickAllPage(page, allAnnual_);
    annual_ = addWriterBoxes(page, grid, true);
    finishPage(grid);
    return page;
}

void AnnexChoiceBox::setAnnualVisible(bool visible)
{
    // Hiding the tab does not by itself move the current tab, so "Bimestral" is brought to the
    // front explicitly.
    tabs_->setTabVisible(tabs_->indexOf(annualPage_), visible);
    if (!visible) tabs_->setCurrentWidget(bimonthlyPage_);
}

bool AnnexChoiceBox::annualVisible() const
{
    return tabs_->isTabVisible(tabs_->indexOf(annualPage_));
}

} // namespace tcezq
