/*
 * Builds the group box that holds the generated-files list with its state legend, the
 * reconciliation line, the two progress bars and the four buttons, and hands each out through a
 * getter. The constructor only creates and lays out widgets and connects no signals, so clicks and
 * progress are wired by whoever holds the getters. The list's minimum height is measured from a
 * temporary sample row, so it follows the style and font in use.
 */
#include "ui/panel/GeneratedFilesBox.h"

#include "ui/panel/ReconciliationLine.h"
#include "ui/panel/StateIcons.h"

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

// A range of 0..1 at value 0 shows an empty bar; a 0..0 range would make QProgressBar show a busy
// indicator instead.
QProgressBar* newBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setMaximumHeight(18);
    return bar;
}

// The height that shows the header and `rows` rows of files (each with its state
// picture) without scrolling.
int heightForRows(QTreeWidget* list, int rows)
{
    // Polishing first applies the style and font, so the heights measured below match what will be
    // painted.
    list->ensurePolished();
    // sizeHintForRow measures an existing row, so a temporary row with a name and a state picture
    // is added; the icon counts because it can make a row taller than its text.
    auto* sample = new QTreeWidgetItem(list, {QStringLiteral("REC0114S.TXT"), QStringLiteral("1")});
    sample->setIcon(0, stateIcon(FileState::Generated));
    // The taller of the row hint and the font's line height is used, so a style that reports a
    // short row still leaves room for the text.
    const int rowHeight = qMax(list->sizeHintForRow(0), list->fontMetrics().height());
    // Deleting a QTreeWidgetItem removes it from its tree, so the list is empty again when the
    // constructor goes on.
    delete sample;
    // For example, a 24 px header, rows of 20 px, kListRows 6 and a 1 px frame give 24 + 120 + 2 +
    // 2 = 148.
    return list->header()->sizeHint().height() + rows * rowHeight + 2 * list->frameWidth() + 2;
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
    // Files form a flat list, so no indent is kept for expand arrows.
    list_->setRootIsDecorated(false);
    // Uniform heights let the view size every row from one, the same single row height
    // heightForRows assumes.
    list_->setUniformRowHeights(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAllColumnsShowFocus(true);
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    // Only the file name column stretches; the three other columns keep fixed widths of 80, 100
    // and 90 px, so a long name never squeezes them.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) header->setSectionResizeMode(c, QHeaderView::Fixed);
    header->resizeSection(1, 80);
    header->resizeSection(2, 100);
    header->resizeSection(3, 90);
    list_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list_->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // Measured after the labels and column modes are set, since the header's size hint depends on
    // them.
    list_->setMinimumHeight(heightForRows(list_, kListRows));

    auto* fileCaption = new QLabel(QStringLiteral("Arquivo Atual"), this);
    fileCaption->setObjectName(QStringLiteral("LblArquivoAtual"));
    fileBar_ = newBar(this, "p1");
    auto* overallCaption =
        new QLabel(QStringLiteral("Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"), this);
    overallCaption->setObjectName(QStringLiteral("LblProgressoGeral"));
    overallBar_ = newBar(this, "p2");

    generate_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                             QStringLiteral("&Gerar Arquivos"), this);
    generate_->setObjectName(QStringLiteral("gerar"));
    history_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                 QStringLiteral("&Histórico..."), this);
    history_->setObjectName(QStringLiteral("historico"));
    history_->setToolTip(QStringLiteral("As gerações guardadas no histórico, e o que mudou num anexo de uma "
                                          "geração para outra."));
    close_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("Fecha&r"), this);
    close_->setObjectName(QStringLiteral("fechar"));
    // Always in its place, enabled only while a run works: stops it before its next
    // line (Alt+C, or Escape anywhere in the window, do the same).
    cancel_ = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("&Cancelar"), this);
    cancel_->setObjectName(QStringLiteral("cancelar"));
    cancel_->setToolTip(QStringLiteral("Interrompe a geração (Esc): o arquivo em andamento não é gravado e os da "
                                         "geração anterior ficam como estavam."));
    // Starts disabled because no run works while the box is being built.
    cancel_->setEnabled(false);
    // One minimum for all four keeps the cells of the two-by-two grid even.
    for (QPushButton* b : {generate_, history_, close_, cancel_}) b->setMinimumSize(150, 30);

    // The bars on the left, the buttons beside them, two by two: starting and
    // stopping a run on the left, the history and closing on the right.
    auto* bars = new QVBoxLayout;
    bars->setSpacing(2);
    bars->addWidget(fileCaption);
    bars->addWidget(fileBar_);
    bars->addSpacing(4);
    bars->addWidget(overallCaption);
    bars->addWidget(overallBar_);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    buttons->addWidget(generate_, 0, 0);
    buttons->addWidget(history_, 0, 1);
    buttons->addWidget(cancel_, 1, 0);
    buttons->addWidget(close_, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    // Stretch 1 gives the bars all spare width; the button grid keeps its own width.
    bottom->addLayout(bars, 1);
    bottom->addLayout(buttons);

    // The legend beside the list, one state a line.
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(10);
    listRow->addWidget(list_, 1);
    listRow->addWidget(newLegend());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    // The list row takes all spare height; the reconciliation line and the bottom row keep only
    // the height they need.
    layout->addLayout(listRow, 1);
    reconciliation_ = new ReconciliationLine(this);
    layout->addWidget(reconciliation_);
    layout->addSpacing(4);
    layout->addLayout(bottom);
}

// Builds a widget of picture and caption pairs, one grid row per state, from stateIcon and
// stateCaption.
QWidget* GeneratedFilesBox::newLegend()
{
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("Legenda"));
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // In the order a file goes through them, the rare ones last.
    const FileState states[] = {FileState::BeingFilled, FileState::Generated, FileState::CreatedWithErrors,
                                FileState::DataProblem, FileState::OutOfLayout};
    int row = 0;
    for (FileState state : states) {
        auto* picture = new QLabel(legend);
        // Names carry the state's number, ImgLegenda followed by int(state), so each picture and
        // caption gets a distinct name.
        picture->setObjectName(QStringLiteral("ImgLegenda%1").arg(int(state)));
        picture->setPixmap(stateIcon(state).pixmap(16, 16));
        auto* caption = new QLabel(stateCaption(state), legend);
        caption->setObjectName(QStringLiteral("LblLegenda%1").arg(int(state)));
        grid->addWidget(picture, row, 0);
        grid->addWidget(caption, row, 1);
        ++row;
    }
    // An empty stretching row after the last state keeps the entries packed at the top when the
    // legend is taller than they need.
    grid->setRowStretch(row, 1);
    return legend;
}

} // namespace tcezq
