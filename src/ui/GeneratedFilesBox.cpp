/*
 * Builds the box that lists the generated files and holds the generation buttons: a read-only
 * four-column list, two captioned progress bars, a column of buttons and a legend of file states.
 * The constructor gives every child an object name, then stacks the list, the legend and a bottom
 * row with the bars beside the buttons. The bars start empty, and the cancel button starts hidden
 * until a run shows it. The legend's pictures and captions come from stateIcon and stateCaption,
 * so it shows whatever those return for each state.
 */
#include "ui/GeneratedFilesBox.h"

#include "ui/StateIcons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tcezq {

namespace {

// Makes an empty progress bar, showing its percentage and kept short, with the given object name
// so other code can find it.
QProgressBar* newBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    // A range of 0 to 1 rather than 0 to 0: with both ends at zero Qt draws a busy indicator,
    // while 0 to 1 with value 0 is a plain empty bar.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setMaximumHeight(18);
    return bar;
}

} // namespace

GeneratedFilesBox::GeneratedFilesBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Lista de Arquivos Gerados"), parent)
{
    setObjectName(QStringLiteral("GbLista"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstArqs"));
    list_->setHeaderLabels({QStringLiteral("Arquivo Gerado"), QStringLiteral("Linhas"),
                            QStringLiteral("Data"), QStringLiteral("Tamanho")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAllColumnsShowFocus(true);
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Only the file-name column stretches; the other three keep the fixed widths set below (80,
    // 100 and 90 px), so long names never squeeze the counts, dates or sizes.
    for (int c = 1; c < 4; ++c) header->setSectionResizeMode(c, QHeaderView::Fixed);
    header->resizeSection(1, 80);
    header->resizeSection(2, 100);
    header->resizeSection(3, 90);
    // Only the header captions of "Linhas" and "Tamanho" are right-aligned here; the alignment of
    // the rows is set by whatever fills the list.
    list_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list_->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    list_->setMinimumHeight(90);

    auto* fileCaption = new QLabel(QStringLiteral("Arquivo Atual"), this);
    fileCaption->setObjectName(QStringLiteral("LblArquivoAtual"));
    p1_ = newBar(this, "p1");
    auto* overallCaption =
        new QLabel(QStringLiteral("Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"), this);
    overallCaption->setObjectName(QStringLiteral("LblProgressoGeral"));
    p2_ = newBar(this, "p2");

    gerar_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                             QStringLiteral("&Gerar Arquivos"), this);
    gerar_->setObjectName(QStringLiteral("gerar"));
    historico_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                 QStringLiteral("&Histórico..."), this);
    historico_->setObjectName(QStringLiteral("historico"));
    historico_->setToolTip(QStringLiteral("As gerações guardadas no histórico, e o que mudou num anexo de uma "
                                          "geração para outra."));
    fechar_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("Fecha&r"), this);
    fechar_->setObjectName(QStringLiteral("fechar"));
    // Shown only while a run works: stops it before its next line.
    cancelar_ = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("&Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("cancelar"));
    cancelar_->setToolTip(QStringLiteral("Interrompe a geração: o arquivo em andamento não é gravado e os da "
                                         "geração anterior ficam como estavam."));
    cancelar_->hide();
    // All four buttons share one minimum size, so the column stays even when cancelar is shown.
    for (QPushButton* b : {gerar_, historico_, fechar_, cancelar_}) b->setMinimumSize(150, 30);

    // The bars on the left, the buttons beside them.
    auto* bars = new QVBoxLayout;
    bars->setSpacing(2);
    bars->addWidget(fileCaption);
    bars->addWidget(p1_);
    bars->addSpacing(4);
    bars->addWidget(overallCaption);
    bars->addWidget(p2_);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    // The stretch above the buttons pushes them to the bottom of their column, level with the
    // bars.
    buttons->addStretch(1);
    buttons->addWidget(gerar_);
    buttons->addWidget(historico_);
    buttons->addWidget(fechar_);
    buttons->addWidget(cancelar_);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    // Stretch 1 gives the bars all spare width, while the buttons keep their minimum width.
    bottom->addLayout(bars, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    // The list takes stretch 1, so any extra height of the box goes to it and not to the legend or
    // the bars.
    layout->addWidget(list_, 1);
    layout->addWidget(newLegend());
    layout->addSpacing(4);
    layout->addLayout(bottom);
}

// Lays out the five states in a grid of two rows, each state as a 16 px picture followed by its
// caption.
QWidget* GeneratedFilesBox::newLegend()
{
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("Legenda"));
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // In the order a file goes through them, the rare ones last; two by two.
    const FileState states[] = {FileState::BeingFilled, FileState::Generated, FileState::CreatedWithErrors,
                                FileState::DataProblem, FileState::OutOfLayout};
    int i = 0;
    for (FileState state : states) {
        auto* picture = new QLabel(legend);
        picture->setObjectName(QStringLiteral("ImgLegenda%1").arg(int(state)));
        picture->setPixmap(stateIcon(state).pixmap(16, 16));
        auto* caption = new QLabel(stateCaption(state), legend);
        caption->setObjectName(QStringLiteral("LblLegenda%1").arg(int(state)));
        // For i = 0 to 4 this gives (row, column) = (0,0), (1,0), (0,3), (1,3), (0,6), with each
        // caption one column to the right. Columns 2 and 5 stay empty as spacers, and the fifth
        // state sits alone in row 0.
        const int row = i % 2;
        const int column = (i / 2) * 3; // column 2 keeps the pairs apart
        grid->addWidget(picture, row, column);
        grid->addWidget(caption, row, column + 1);
        ++i;
    }
    grid->setColumnMinimumWidth(2, 30);
    grid->setColumnMinimumWidth(5, 30);
    // Column 8 lies past the last used column (7), so it takes all spare width and keeps the pairs
    // packed on the left.
    grid->setColumnStretch(8, 1);
    return legend;
}

} // namespace tcezq
