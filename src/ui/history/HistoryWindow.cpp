/*
 * Lists the archived generation runs, filtered by bimester and annex, with the damaged run folders
 * appended, and drives comparison, verification and the exercise panel from the selection. reload
 * reads the archive into runs_ and damaged_. filterChanged rebuilds the rows from them, and each
 * row keeps its index in runs_. selectionChanged works out which annexes every selected run wrote
 * and enables the compare buttons. The compare slots check each run against its manifest before
 * they build a text report. Reports and the panel are modal dialogs owned by a unique_ptr for the
 * length of the call; when runner_ is set it receives the dialog and exec() is not called.
 */
#include "ui/history/HistoryWindow.h"

#include "app/Dialogs.h"
#include "archive/ArchiveCheck.h"
#include "archive/RunComparison.h"
#include "generation/Writer.h"
#include "ui/history/ExercisePanelWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace tcezq {
namespace {

// A row's index stays valid because every reload replaces runs_ and then rebuilds all the rows
// through filterChanged.
const int kRunRole = Qt::UserRole + 1; // the run's index in runs_; -1 on a damaged folder
// The Situação and Identificação columns are the only ones a damaged folder's row fills.
const int kEndingColumn = 6;
const int kIdColumn = 7;

// Pads to two digits: 3 becomes "03" and 12 stays "12". Numbers with more digits are not cut.
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

HistoryWindow::HistoryWindow(const QString& archiveFolder, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , folder_(archiveFolder)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FrmHistorico"));
    setWindowTitle(QStringLiteral("Histórico de Gerações"));

    auto* where = new QLabel(QStringLiteral("Cópias das gerações guardadas em %1").arg(QDir::toNativeSeparators(folder_)),
                             this);
    where->setObjectName(QStringLiteral("LblPasta"));
    where->setWordWrap(true);

    bimFilter_ = new QComboBox(this);
    bimFilter_->setObjectName(QStringLiteral("cbBimestre"));
    // Data 0 means every bimester; filterChanged treats 0 as "no bimester filter".
    bimFilter_->addItem(QStringLiteral("Todos"), 0);
    for (int b = 1; b <= 6; ++b)
        bimFilter_->addItem(QStringLiteral("%1º Bimestre").arg(b), b);
    annexFilter_ = new QComboBox(this);
    annexFilter_->setObjectName(QStringLiteral("cbAnexo"));
    annexFilter_->addItem(QStringLiteral("Todos"), QString());
    for (const WriterInfo& w : writerTable())
        if (w.make)
            annexFilter_->addItem(w.caption, w.code);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("LblQuantidade"));

    auto* filters = new QHBoxLayout;
    auto* bimLabel = new QLabel(QStringLiteral("&Bimestre:"), this);
    bimLabel->setBuddy(bimFilter_);
    auto* annexLabel = new QLabel(QStringLiteral("&Anexo:"), this);
    annexLabel->setBuddy(annexFilter_);
    filters->addWidget(bimLabel);
    filters->addWidget(bimFilter_);
    filters->addSpacing(12);
    filters->addWidget(annexLabel);
    filters->addWidget(annexFilter_);
    filters->addStretch(1);
    filters->addWidget(count_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstHistorico"));
    list_->setHeaderLabels({QStringLiteral("Início"), QStringLiteral("Bim."), QStringLiteral("Tipo"),
                            QStringLiteral("Órgão"), QStringLiteral("Escopo"), QStringLiteral("Anexos"),
                            QStringLiteral("Situação"), QStringLiteral("Identificação")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAlternatingRowColors(true);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 5, the annex list, takes the spare width; the other columns fit their contents.
    list_->header()->setSectionResizeMode(5, QHeaderView::Stretch);

    compareAnnex_ = new QComboBox(this);
    compareAnnex_->setObjectName(QStringLiteral("cbAnexoComparar"));
    compareAnnex_->setMinimumContentsLength(10);
    auto* compareLabel = new QLabel(QStringLiteral("Anexo a co&mparar:"), this);
    compareLabel->setBuddy(compareAnnex_);
    compare_ = new QPushButton(QStringLiteral("&Comparar"), this);
    compare_->setObjectName(QStringLiteral("BtnComparar"));
    compare_->setToolTip(QStringLiteral("Uma geração escolhida: compara com a geração anterior do mesmo órgão e "
                                        "bimestre. Duas escolhidas: compara uma com a outra."));
    compareFolder_ = new QPushButton(QStringLiteral("Comparar com &Pasta..."), this);
    compareFolder_->setObjectName(QStringLiteral("BtnCompararPasta"));
    compareFolder_->setToolTip(QStringLiteral("Compara o anexo da geração escolhida com o arquivo de mesmo nome "
                                              "de uma pasta."));
    verify_ = new QPushButton(QStringLiteral("&Verificar"), this);
    verify_->setObjectName(QStringLiteral("BtnVerificar"));
    verify_->setToolTip(QStringLiteral("Confere cada arquivo guardado no histórico com o manifesto da sua geração "
                                       "(SHA-256, linhas e tamanho)."));
    panel_ = new QPushButton(QStringLiteral("Painel do E&xercício..."), this);
    panel_->setObjectName(QStringLiteral("BtnPainel"));
    panel_->setToolTip(QStringLiteral("O exercício num relance: receita, despesa, empenhos e pagamentos e a qualidade "
                                      "dos arquivos, bimestre a bimestre, em gráficos."));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Fecha&r"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BtnFechar"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(compareLabel);
    bottom->addWidget(compareAnnex_);
    bottom->addWidget(compare_);
    bottom->addWidget(compareFolder_);
    bottom->addStretch(1);
    bottom->addWidget(panel_);
    bottom->addWidget(verify_);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addLayout(filters);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
    // Within the screen's room, the window manager's frame left out (1024x768 among them).
    QSize size(960, 480);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(8, 32));
    // expandedTo keeps the window at least as large as the layout's minimum hint, even when that
    // is larger than the screen bound just applied.
    resize(size.expandedTo(minimumSizeHint()));

    connect(bimFilter_, &QComboBox::currentIndexChanged, this, &HistoryWindow::filterChanged);
    connect(annexFilter_, &QComboBox::currentIndexChanged, this, &HistoryWindow::filterChanged);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &HistoryWindow::selectionChanged);
    connect(compare_, &QPushButton::clicked, this, &HistoryWindow::compareClicked);
    connect(compareFolder_, &QPushButton::clicked, this, &HistoryWindow::compareFolderClicked);
    connect(verify_, &QPushButton::clicked, this, &HistoryWindow::verifyClick);
    connect(panel_, &QPushButton::clicked, this, &HistoryWindow::panelClicked);
    // A double-click runs the same comparison as the button, but it reaches compareClicked even
    // while the button is disabled.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &HistoryWindow::compareClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills runs_, damaged_ and the list before the window is first shown.
    reload();
}

void HistoryWindow::reload()
{
    archive::ArchiveListing listing = archive::RunArchive(folder_).listing();
    // The listing is moved, not copied; it is not used after these two lines.
    runs_ = std::move(listing.runs);
    damaged_ = std::move(listing.damaged);
    filterChanged();
}

void HistoryWindow::filterChanged()
{
    const int bimester = bimFilter_->currentData().toInt();
    const QString annex = annexFilter_->currentData().toString();
    list_->clear();
    for (int i = 0; i < runs_.size(); ++i) {
        const archive::ArchivedRun& run = runs_.at(i);
        // A run is skipped when a bimester is chosen and the run's differs, or when an annex is
        // chosen and run.file gives nothing for it.
        if ((bimester && run.bimester != bimester) || (!annex.isEmpty() && !run.file(annex)))
            continue;
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, run.started.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        item->setText(1, twoDigits(run.bimester));
        item->setText(2, run.regeneration ? QStringLiteral("Regeração") : QStringLiteral("Original"));
        item->setText(3, run.courtCode);
        item->setText(4, run.scope);
        item->setText(5, run.annexes.join(QLatin1Char(' ')));
        const QString ending = archive::runEndingText(run.ending);
        // An empty ending text marks a run that finished normally, shown as "concluída".
        item->setText(kEndingColumn, ending.isEmpty() ? QStringLiteral("concluída") : ending);
        item->setText(kIdColumn, run.id);
        // The row keeps the run's index in runs_, not its row number, because filtered-out runs
        // leave gaps between rows.
        item->setData(0, kRunRole, i);
    }
    // The count covers only runs that passed the filters and is taken before the damaged rows are
    // added.
    const int shown = list_->topLevelItemCount();
    // A folder whose manifest cannot be read, whatever the filters: its bimester and
    // annexes are not known. It is shown, not chosen.
    for (const archive::DamagedRun& damaged : damaged_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kEndingColumn, damaged.reason);
        item->setText(kIdColumn, damaged.id);
        item->setData(0, kRunRole, -1);
        // Only the enabled flag is set, so the row can be seen but not selected, and selectedRuns
        // never meets it. The -1 in kRunRole is a second guard.
        item->setFlags(Qt::ItemIsEnabled);
        item->setToolTip(kEndingColumn, QDir::toNativeSeparators(damaged.folder));
    }
    // For example, 1 run and 2 damaged folders give "1 geração, 2 pastas danificadas"; 0 runs give
    // "0 gerações".
    QString counted = shown == 1 ? QStringLiteral("1 geração") : QStringLiteral("%1 gerações").arg(shown);
    if (!damaged_.isEmpty())
        counted += damaged_.size() == 1 ? QStringLiteral(", 1 pasta danificada")
                                        : QStringLiteral(", %1 pastas danificadas").arg(damaged_.size());
    count_->setText(counted);
    // The first row, which is the earliest shown run in runs_ order, becomes current and so is
    // selected.
    if (shown > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    // Called directly so the compare controls are refreshed even when no row could be made
    // current.
    selectionChanged();
}

QList<const archive::ArchivedRun*> HistoryWindow::selectedRuns() const
{
    QList<const archive::ArchivedRun*> out;
    // Rows whose index is negative or out of range are skipped.
    for (QTreeWidgetItem* item : list_->selectedItems())
        if (const int index = item->data(0, kRunRole).toInt(); index >= 0 && index < runs_.size())
            out << &runs_.at(index);
    // Oldest first: the first is compared with the second.
    std::sort(out.begin(), out.end(), [](const archive::ArchivedRun* a, const archive::ArchivedRun* b) {
        // Runs are ordered by start time, and ties are broken by id, so the older and newer of two
        // runs are always told apart the same way.
        return a->started != b->started ? a->started < b->started : a->id < b->id;
    });
    return out;
}

void HistoryWindow::selectionChanged()
{
    const QList<const archive::ArchivedRun*> runs = selectedRuns();
    // The annex chosen before the refill is remembered. An annex chosen in the filter takes
    // precedence over it.
    const QString previous = compareAnnex_->currentData().toString();
    const QString filtered = annexFilter_->currentData().toString();
    compareAnnex_->clear();
    if (!runs.isEmpty()) {
        // The annexes every selected run wrote.
        for (const archive::ArchivedFile& f : runs.first()->files) {
            bool everywhere = true;
            for (const archive::ArchivedRun* r : runs)
                everywhere = everywhere && r->file(f.annex);
            if (everywhere)
                compareAnnex_->addItem(QStringLiteral("%1 (%2)").arg(f.annex, f.name), f.annex);
        }
        // If neither the filter's annex nor the previous choice is on offer, the combo stays on
        // its first item.
        const int keep = compareAnnex_->findData(filtered.isEmpty() ? previous : filtered);
        if (keep >= 0)
            compareAnnex_->setCurrentIndex(keep);
    }
    const bool annexChosen = compareAnnex_->count() > 0;
    // Compare needs one or two runs; comparing with a folder needs exactly one. Both need an annex
    // that all the selected runs share.
    compare_->setEnabled(annexChosen && (runs.size() == 1 || runs.size() == 2));
    compareFolder_->setEnabled(annexChosen && runs.size() == 1);
}

void HistoryWindow::compareClicked()
{
    const QList<const archive::ArchivedRun*> runs = selectedRuns();
    const QString annex = compareAnnex_->currentData().toString();
    // This guard is needed because a double-click calls this slot whatever the state of the
    // button.
    if (annex.isEmpty() || runs.isEmpty() || runs.size() > 2) {
        dialogs_.message(MsgIcon::Information, QStringLiteral("Atenção"),
                         QStringLiteral("Escolha uma geração (ou duas) e o anexo a comparar."));
        return;
    }
    const archive::ArchivedRun* newer = runs.last();
    // With two runs, the older one is the first in sorted order. With one run, previousRun
    // searches runs_ for an earlier run of that annex and returns null when there is none.
    const archive::ArchivedRun* older = runs.size() == 2 ? runs.first() : archive::previousRun(runs_, *newer, annex);
    if (!older) {
        dialogs_.message(MsgIcon::Information, QStringLiteral("Atenção"),
                         QStringLiteral("Não há geração anterior do anexo %1 do órgão %2, %3º bimestre de %4, para "
                                        "comparar. Escolha duas gerações para compará-las.")
                             .arg(annex, newer->courtCode, QString::number(newer->bimester), newer->exercise));
        return;
    }
    // The older run is checked first, and a failure stops there, so only one run's mismatches are
    // shown at a time.
    if (!mayCompare(*older) || !mayCompare(*newer))
        return;
    const archive::FileComparison c = archive::compareRuns(*older, *newer, annex);
    // The newer run surely has this annex, because the combo offers only annexes every selected
    // run wrote. The report's two sides are labelled by run name.
    showComparison(newer->file(annex)->name,
                   archive::comparisonReport(c, archive::runName(*older), archive::runName(*newer)));
}

void HistoryWindow::compareFolderClicked()
{
    const QList<const archive::ArchivedRun*> runs = selectedRuns();
    const QString annex = compareAnnex_->currentData().toString();
    // Returns silently because the button is enabled only in this state.
    if (annex.isEmpty() || runs.size() != 1)
        return;
    const archive::ArchivedRun* run = runs.first();
    const QString folder = dialogs_.chooseFolder(QStringLiteral("Pasta com o arquivo a comparar"));
    if (folder.isEmpty())
        return;
    // The folder must hold a file with the same name as the one the run archived.
    const QString name = run->file(annex)->name;
    const QString path = QDir(folder).filePath(name);
    // A missing file is reported before the manifest check, so the user can choose another folder
    // without seeing manifest warnings.
    if (!QFileInfo::exists(path)) {
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                         QStringLiteral("A pasta %1 não tem o arquivo %2.").arg(QDir::toNativeSeparators(folder), name));
        return;
    }
    if (!mayCompare(*run))
        return;
    const archive::FileComparison c = archive::compareWithFolder(*run, annex, folder);
    // The archived side is labelled by the run's name and the folder side by the file's native
    // path.
    showComparison(name, archive::comparisonReport(c, archive::runName(*run), QDir::toNativeSeparators(path)));
}

void HistoryWindow::verifyClick()
{
    // The archive as it is now, every run and folder, whatever the filters.
    reload();
    // Damaged folders are passed in too, so the report covers them as well as readable runs.
    const archive::ArchiveCheck check = archive::checkArchive({runs_, damaged_});
    showReport({QStringLiteral("FrmVerificacao"), QStringLiteral("LblVerificacao"), QStringLiteral("MemoVerificacao")},
               QStringLiteral("Verificação do Histórico"),
               check.ok() ? QStringLiteral("Cada arquivo guardado confere com o manifesto da sua geração (SHA-256, "
                                           "linhas e tamanho):")
                          : QStringLiteral("Arquivos guardados que não conferem com o manifesto da sua geração "
                                           "(SHA-256, linhas e tamanho):"),
               archive::archiveCheckReport(check), QStringLiteral("verificacao.txt"));
}

void HistoryWindow::panelClicked()
{
    // The unique_ptr deletes the panel when this function returns, whether exec() ran or runner_
    // was given the pointer.
    auto window = std::make_unique<ExercisePanelWindow>(folder_, this);
    window->setModal(true);
    if (runner_)
        runner_(window.get());
    else
        window->exec();
}

bool HistoryWindow::mayCompare(const archive::ArchivedRun& run)
{
    // An empty mismatch list means every archived file of the run matches its manifest.
    const QList<archive::Mismatch> mismatches = archive::checkRun(run);
    if (mismatches.isEmpty())
        return true;
    QString text = QStringLiteral("A geração %1 não confere com o seu manifesto e não pode ser comparada:").arg(run.id);
    for (const archive::Mismatch& m : mismatches)
        text += QLatin1Char('\r') + m.text();
    dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"), text);
    return false;
}

void HistoryWindow::showComparison(const QString& fileName, const QString& text)
{
    // The dialog takes the object name FrmComparacao, so F1 in it opens the
    // "comparar-duas-geracoes" section of the guide through the help table.
    showReport({QStringLiteral("FrmComparacao"), QStringLiteral("LblComparacao"), QStringLiteral("MemoComparacao")},
               QStringLiteral("Comparação - ") + fileName,
               QStringLiteral("Registros incluídos, excluídos e alterados, e o resumo por tipo de registro:"), text,
               QStringLiteral("comparacao.txt"));
}

// Shared by verification and comparison. FrmVerificacao is not in the help table, so F1 there
// falls back to this window's chapter, FrmHistorico, because the dialog's parent is this window.
void HistoryWindow::showReport(const ReportDialogNames& names, const QString& title, const QString& caption,
                               const QString& text, const QString& saveName)
{
    auto window = std::make_unique<ReportDialog>(names, title, caption, text, saveName, dialogs_, this);
    window->setModal(true);
    if (runner_)
        runner_(window.get());
    else
        window->exec();
}

} // namespace tcezq
