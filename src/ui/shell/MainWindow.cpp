#include "ui/shell/MainWindow.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "archive/ArchiveFolder.h"
#include "courtdb/CourtImport.h"
#include "generation/ErrorLogViewer.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "ui/shell/BuildInfo.h"
#include "ui/panel/FileListMirror.h"
#include "ui/panel/GenerationLock.h"
#include "ui/panel/GenerationPanel.h"
#include "ui/history/HistoryWindow.h"
#include "ui/panel/LayoutReportDialog.h"
#include "ui/shell/MainStatusBar.h"
#include "ui/shell/NavigationBar.h"
#include "ui/panel/QtProgress.h"
#include "ui/panel/RunInputGate.h"
#include "ui/widgets/TextFileWindow.h"
#include "ui/widgets/WaitWindow.h"
#include "ui/maintenance/WindowParts.h"
#include "ui/shell/WindowTable.h"
#include "ui/panel/ReconciliationLine.h"
#include "ui/panel/ReconciliationReportDialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTreeWidget>
#include <QShowEvent>
#include <QGridLayout>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcezq {

MainWindow::MainWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FrmPrincipaltcezq"));
    setWindowTitle(QStringLiteral("FrmPrincipaltcezq"));

    nav_ = new NavigationBar;
    panel_ = new GenerationPanel(dialogs_);
    panel_->hide();

    auto* work = new QWidget;
    work->setObjectName(QStringLiteral("PnTrabalho"));
    // The panel covers the idle picture while it is open.
    auto* stack = new QGridLayout(work);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(newIdleArea(), 0, 0);
    stack->addWidget(panel_, 0, 0);
    panel_->setAutoFillBackground(true);
    panel_->raise();
    // The window is never smaller than the open panel needs, open or not.
    QSizePolicy policy = panel_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    panel_->setSizePolicy(policy);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(6, 6, 6, 6);
    middle->setSpacing(6);
    middle->addWidget(nav_);
    middle->addWidget(work, 1);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(newBanner());
    column->addLayout(middle, 1);
    setCentralWidget(central);

    status_ = new MainStatusBar;
    setStatusBar(status_);

    connect(nav_, &NavigationBar::command, this, &MainWindow::runNavCommand);
    connect(panel_, &GenerationPanel::generateClicked, this, &MainWindow::runGeneration);
    connect(panel_, &GenerationPanel::closeClicked, this, &MainWindow::closePanelOrWindow);
    connect(panel_, &GenerationPanel::historyClicked, this, &MainWindow::openHistory);
    connect(panel_, &GenerationPanel::cancelClicked, this, &MainWindow::cancelRun);
    connect(panel_, &GenerationPanel::fundBoxLeft, this, &MainWindow::lookUpFund);
    connect(panel_, &GenerationPanel::fileListDoubleClicked, this, &MainWindow::openSelectedErrorLog);
    connect(panel_->reconciliationLine(), &ReconciliationLine::doubleClicked, this, [this] {
        showTextWindow(new ReconciliationReportDialog(panel_->reconciliationLine()->report(), dialogs_, this));
    });
    connect(&session_, &Session::exerciseChanged, status_, &MainStatusBar::setExercise);

    newGenerationRun();

    fitToScreen();
    buildWindow();
}

MainWindow::~MainWindow() = default;

// The window opens at the size it prefers, but never larger than the screen's room
// (the task bar and the window manager's frame left out): on a 1024x768 screen every
// control, Sair and the panel's buttons among them, is on screen.
void MainWindow::fitToScreen()
{
    QSize size(1180, 780);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Room for the title bar and borders the window manager adds.
        const QSize frame(8, 32);
        size = size.boundedTo(screen->availableGeometry().size() - frame);
    }
    resize(size.expandedTo(minimumSizeHint()));
}

QWidget* MainWindow::newBanner()
{
    auto* banner = new QWidget;
    banner->setObjectName(QStringLiteral("PnTopo"));
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral(
        "#PnTopo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #173b6c, stop:1 #4a7fc1); }"
        "#PnTopo QLabel { color: white; }"
        "#PnTopo QToolButton { color: white; border: none; padding: 4px 8px; }"
        "#PnTopo QToolButton:hover { background: rgba(255,255,255,40); border-radius: 4px; }"));
    auto* title = new QLabel(QStringLiteral("QUBA 8.0 — Módulo TCE/ZQ"), banner);
    title->setObjectName(QStringLiteral("LblTitulo"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    auto* subtitle = new QLabel(QStringLiteral("Arquivos de envio ao Tribunal de Contas do Estado do Vale Quieto"), banner);
    subtitle->setObjectName(QStringLiteral("LblSubtitulo"));

    auto* exit = new QToolButton(banner);
    exitButton_ = exit;
    exit->setObjectName(QStringLiteral("SpeedButton1"));
    exit->setText(QStringLiteral("Sair"));
    exit->setToolTip(QStringLiteral("Sair"));
    exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    exit->setIconSize(QSize(20, 20));
    exit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(exit, &QToolButton::clicked, this, &MainWindow::requestExit);

    // One line, title and subtitle side by side: the height goes to the panel.
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(14, 2, 8, 2);
    row->setSpacing(16);
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addWidget(subtitle, 1, Qt::AlignVCenter);
    row->addWidget(exit, 0, Qt::AlignRight | Qt::AlignVCenter);
    return banner;
}

// What the work area shows while the generation panel is closed.
QWidget* MainWindow::newIdleArea()
{
    auto* idle = new QLabel(QStringLiteral("TCE/ZQ"));
    idle->setObjectName(QStringLiteral("PnFundo"));
    idle->setAlignment(Qt::AlignCenter);
    idle->setFrameShape(QFrame::StyledPanel);
    QFont font = idle->font();
    font.setPointSizeF(font.pointSizeF() * 4);
    font.setBold(true);
    idle->setFont(font);
    QPalette palette = idle->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
    idle->setPalette(palette);
    return idle;
}

void MainWindow::buildWindow()
{
    setWindowTitle(mainCaption(QCoreApplication::applicationFilePath()));
    status_->setVersion(QStringLiteral("Versão: ") + buildInfo());
    panel_->setAnnualTabVisible(false);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    // Once the window has been drawn, so that the start-up messages appear over it.
    QTimer::singleShot(0, this, &MainWindow::runStartupChecks);
}

void MainWindow::runStartupChecks()
{
    try {
        const StartupResult result = runStartup(session_, dialogs_);
        panel_->setEntities(result.entities);
        QGuiApplication::setApplicationDisplayName(applicationTitle());
        panel_->setAnnualTabVisible(false);
        hasData_ = true;
    } catch (const AppError& error) {
        // The current year's database cannot be reached: say why and stay open,
        // without data.
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), error.message());
    }
    startupDone_ = true;
    emit startupFinished();
}

void MainWindow::showGenerationPanel()
{
    if (panel_->isHidden()) panel_->show();
}

void MainWindow::requestExit()
{
    if (!panel_->isHidden()) {
        panel_->hide();
        return;
    }
    if (dialogs_.askYesNo(QStringLiteral("Atenção"), QStringLiteral("Deseja Finalizar o Módulo TCE/ZQ?"), false))
        close();
}

void MainWindow::cancelRun()
{
    if (!running_) return;
    stop_ = true;
    // The focus stays on the list that shows the run rather than falling to the next
    // control when the button goes grey.
    if (panel_->cancelButton()->hasFocus()) panel_->fileList()->setFocus(Qt::OtherFocusReason);
    panel_->cancelButton()->setEnabled(false);
}

void MainWindow::terminateRequested()
{
    closeAfterRun_ = true;
    if (running_)
        stop_ = true;
    else
        close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (running_) {
        // Never mid-file: the run stops before its next line, with the outcome of
        // "&Cancelar", and the window closes after it.
        event->ignore();
        if (closeAfterRun_ || stop_) {
            closeAfterRun_ = true;
            return;
        }
        if (dialogs_.askYesNo(QStringLiteral("Atenção"),
                              QStringLiteral("A geração dos arquivos está em andamento.") + QLatin1Char('\r')
                                  + QStringLiteral("Deseja interromper a geração e fechar o programa?"),
                              false)) {
            closeAfterRun_ = true;
            cancelRun();
        }
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::closePanelOrWindow()
{
    if (!panel_->isHidden()) {
        panel_->hide();
        return;
    }
    close();
}

void MainWindow::runNavCommand(const QString& name)
{
    if (name == NavigationBar::generatorCommand()) {
        showGenerationPanel();
        return;
    }
    if (const WindowRow* row = findWindowRow(name))
        openWindow(*row);
}

// Every maintenance window is made with the main window as owner, shown modally and
// destroyed when it closes.
void MainWindow::openWindow(const WindowRow& row)
{
    if (!row.make) {
        emit maintenanceRequested(QString::fromLatin1(row.name));
        return;
    }
    std::unique_ptr<QDialog> window;
    try {
        window.reset(row.make(WindowContext{session_, dialogs_}, this));
    } catch (const AppError& error) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), error.message());
        return;
    }
    window->setModal(true);
    if (windowRunner_)
        windowRunner_(window.get());
    else
        window->exec();
}

void MainWindow::openHistory()
{
    QString folder;
    try {
        folder = archive::archiveFolder(session_);
    } catch (const AppError& error) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), error.message());
        return;
    }
    auto window = std::make_unique<HistoryWindow>(folder, dialogs_, this);
    window->setModal(true);
    if (windowRunner_) {
        window->setWindowRunner(windowRunner_);
        windowRunner_(window.get());
    } else {
        window->exec();
    }
}

void MainWindow::setWindowRunner(std::function<void(QDialog*)> runner)
{
    windowRunner_ = std::move(runner);
}

// The run's companions live as long as the window: the list of generated files (shown
// in lstArqs), the output file routines, the bars, the panel lock and the run itself,
// which keeps the values of the last run for the error-log viewer.
void MainWindow::newGenerationRun()
{
    files_ = std::make_unique<GeneratedFiles>();
    file_ = std::make_unique<SubmissionFile>(*files_, Session::localPath(panel_->folderBox()->text()));
    progress_ = std::make_unique<QtProgress>(panel_->fileBar(), panel_->overallBar());
    mirror_ = std::make_unique<FileListMirror>(*files_, panel_->fileList());

    // What a run locks: everything that would change it, start another or open a
    // window: the scope, the entity, the fund, the bimester, the file kind, the folder,
    // both annex tabs with their boxes and tick-all boxes, the import boxes, the
    // panel's buttons, the exit button and the whole navigation bar. The list of
    // generated files stays as it is (it shows the run); "&Cancelar" is enabled
    // instead.
    lock_ = std::make_unique<GenerationLock>(panel_->lockedBoxes(),
                                             panel_->lockedControls() + QList<QWidget*>{exitButton_, nav_},
                                             QList<QWidget*>{panel_->cancelButton()});
    gate_ = std::make_unique<RunInputGate>(this, panel_->cancelButton());

    run_ = std::make_unique<GenerationRun>(session_, dialogs_, *progress_, *files_, *file_);
    run_->setPanelLock(lock_.get());
    run_->setStopRequest(&stop_);
    wait_ = std::make_unique<QtWaitNotice>();
    imports_ = std::make_unique<CourtImport>(session_, wait_.get());
    run_->setImportSteps(imports_.get());
}

const RunContext& MainWindow::lastRun() const
{
    return run_->context();
}

RunChoices MainWindow::runChoices() const
{
    return panel_->runChoices();
}

void MainWindow::setTextViewer(TextViewer viewer)
{
    viewer_ = std::move(viewer);
}

void MainWindow::setRunPumpHook(std::function<void()> hook)
{
    progress_->setPumpHook(std::move(hook));
}

void MainWindow::runGeneration()
{
    if (running_) return;
    QScopedValueRollback<bool> running(running_, true);
    stop_ = false;
    // From here to the end of the run the person's input reaches "&Cancelar" only.
    struct Gate {
        RunInputGate& gate;
        explicit Gate(RunInputGate& g) : gate(g) { gate.engage(); }
        ~Gate() { gate.release(); }
    } gate(*gate_);

    RunResult result;
    try {
        result = run_->run(runChoices());
    } catch (const std::exception& error) {
        // The run reports the database and file errors itself; anything else still
        // ends here (the run gave the panel back on its way out).
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), QString::fromUtf8(error.what()));
        result.outcome = RunOutcome::Failed;
    } catch (...) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         QStringLiteral("Erro inesperado na geração dos arquivos."));
        result.outcome = RunOutcome::Failed;
    }
    // Whatever happened, the window is usable again.
    lock_->unlock();
    panel_->reconciliationLine()->showRun(result.reconciliationLine, result.reconciliationReport,
                                            result.reconciliationFails);
    if (closeAfterRun_)
        QTimer::singleShot(0, this, &QWidget::close);

    if (result.outcome == RunOutcome::Stopped && !result.focus.isEmpty()) {
        if (auto* control = findChild<QWidget*>(result.focus)) control->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::lookUpFund()
{
    const QString fund = panel_->fundBox()->text();
    if (fund.trimmed().isEmpty() || !session_.currentOpen()) return;
    try {
        SqlQuery query(session_.accountingDb(), QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "));
        query.exec({fund});
        panel_->fundName()->setText(query.next() ? query.text(QStringLiteral("NOMEABREVIADO")) : QString());
    } catch (const AppError& error) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), error.message());
    }
}

// The error log of the selected file. The rows are those of the last run, so its
// period and its output folder name the log.
void MainWindow::openSelectedErrorLog()
{
    QTreeWidget* list = panel_->fileList();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (list->topLevelItemCount() == 0 || selected.isEmpty()) return;
    // A file out of layout opens its layout report (which sets apart the lines its
    // error log explains); the others their error log.
    const int index = list->indexOfTopLevelItem(selected.first());
    if (index >= 0 && index < files_->count() && files_->row(index).state == GeneratedFileState::OutOfLayout) {
        const GeneratedFileRow& row = files_->row(index);
        showTextWindow(new LayoutReportDialog(row.name, row.layoutReport, dialogs_, this));
        return;
    }
    const RunContext& last = run_->context();
    openErrorLog(selected.first()->text(0), last.period.code, last.year, file_->outputFolder(), dialogs_,
                 viewer_ ? viewer_ : [this](const QString& path, const QByteArray& bytes) {
                     showTextWindow(TextFileWindow::forFile(path, bytes, dialogs_, this));
                 });
}

// The program's text viewer, modal, destroyed when it closes.
void MainWindow::showTextWindow(QDialog* created)
{
    std::unique_ptr<QDialog> window(created);
    window->setModal(true);
    if (windowRunner_)
        windowRunner_(window.get());
    else
        window->exec();
}

} // namespace tcezq
