#include "ui/MainWindow.h"

#include "app/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "archive/ArchiveFolder.h"
#include "courtdb/CourtImport.h"
#include "generation/ErrorLogViewer.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "ui/BuildInfo.h"
#include "ui/FileListMirror.h"
#include "ui/GenerationLock.h"
#include "ui/GenerationPanel.h"
#include "ui/HistoryWindow.h"
#include "ui/LayoutReportDialog.h"
#include "ui/ReconciliationLine.h"
#include "ui/ReconciliationReportDialog.h"
#include "ui/MainStatusBar.h"
#include "ui/NavigationBar.h"
#include "ui/QtProgress.h"
#include "ui/RunInputGate.h"
#include "ui/TextFileWindow.h"
#include "ui/WaitWindow.h"
#include "ui/WindowParts.h"
#include "ui/WindowTable.h"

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

TFrmPrincipaltcezq::TFrmPrincipaltcezq(Session& session, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FrmPrincipaltcezq"));
    setWindowTitle(QStringLiteral("FrmPrincipaltcezq"));

    nav_ = new NavigationBar;
    PnGerar_ = new GenerationPanel(dialogs_);
    PnGerar_->hide();

    auto* work = new QWidget;
    work->setObjectName(QStringLiteral("PnTrabalho"));
    // The panel covers the idle picture while it is open.
    auto* stack = new QGridLayout(work);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(newIdleArea(), 0, 0);
    stack->addWidget(PnGerar_, 0, 0);
    PnGerar_->setAutoFillBackground(true);
    PnGerar_->raise();
    // The window is never smaller than the open panel needs, open or not.
    QSizePolicy policy = PnGerar_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    PnGerar_->setSizePolicy(policy);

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

    connect(nav_, &NavigationBar::command, this, &TFrmPrincipaltcezq::runNavCommand);
    connect(PnGerar_, &GenerationPanel::gerarClicked, this, &TFrmPrincipaltcezq::gerarClick);
    connect(PnGerar_, &GenerationPanel::fecharClicked, this, &TFrmPrincipaltcezq::fecharClick);
    connect(PnGerar_, &GenerationPanel::historicoClicked, this, &TFrmPrincipaltcezq::historicoClick);
    connect(PnGerar_, &GenerationPanel::cancelarClicked, this, &TFrmPrincipaltcezq::cancelarClick);
    connect(PnGerar_, &GenerationPanel::fundBoxLeft, this, &TFrmPrincipaltcezq::edfundoExit);
    connect(PnGerar_, &GenerationPanel::fileListDoubleClicked, this, &TFrmPrincipaltcezq::lstArqsDblClick);
    connect(PnGerar_->reconciliationLine(), &ReconciliationLine::doubleClicked, this, [this] {
        showTextWindow(new ReconciliationReportDialog(PnGerar_->reconciliationLine()->report(), dialogs_, this));
    });
    connect(&session_, &Session::exercChanged, status_, &MainStatusBar::setExerc);

    newGenerationRun();

    fitToScreen();
    FormCreate();
}

TFrmPrincipaltcezq::~TFrmPrincipaltcezq() = default;

// The window opens at the size it prefers, but never larger than the screen's room
// (the task bar and the window manager's frame left out): on a 1024x768 screen every
// control, Sair and the panel's buttons among them, is on screen.
void TFrmPrincipaltcezq::fitToScreen()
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

QWidget* TFrmPrincipaltcezq::newBanner()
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
    exit->setObjectName(QStringLiteral("SpeedButton1"));
    exit->setText(QStringLiteral("Sair"));
    exit->setToolTip(QStringLiteral("Sair"));
    exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    exit->setIconSize(QSize(20, 20));
    exit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(exit, &QToolButton::clicked, this, &TFrmPrincipaltcezq::SpeedButton1Click);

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
QWidget* TFrmPrincipaltcezq::newIdleArea()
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

void TFrmPrincipaltcezq::FormCreate()
{
    setWindowTitle(mainCaption(QCoreApplication::applicationFilePath()));
    status_->setVersion(QStringLiteral("Versão: ") + buildInfo());
    PnGerar_->setAnnualTabVisible(false);
}

void TFrmPrincipaltcezq::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    // Once the window has been drawn, so that the start-up messages appear over it.
    QTimer::singleShot(0, this, &TFrmPrincipaltcezq::FormShow);
}

void TFrmPrincipaltcezq::FormShow()
{
    try {
        const StartupResult result = runStartup(session_, dialogs_);
        PnGerar_->setEntities(result.entities);
        QGuiApplication::setApplicationDisplayName(applicationTitle());
        PnGerar_->setAnnualTabVisible(false);
        hasData_ = true;
    } catch (const AppError& error) {
        // The current year's database cannot be reached: say why and stay open,
        // without data.
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), error.message());
    }
    startupDone_ = true;
    emit startupFinished();
}

void TFrmPrincipaltcezq::SmGeraTXTClick()
{
    if (PnGerar_->isHidden()) PnGerar_->show();
}

void TFrmPrincipaltcezq::SpeedButton1Click()
{
    if (!PnGerar_->isHidden()) {
        PnGerar_->hide();
        return;
    }
    if (dialogs_.askYesNo(QStringLiteral("Atenção"), QStringLiteral("Deseja Finalizar o Módulo TCE/ZQ?"), false))
        close();
}

void TFrmPrincipaltcezq::cancelarClick()
{
    if (!running_) return;
    stop_ = true;
    // The focus stays on the list that shows the run rather than falling to the next
    // control when the button goes grey.
    if (PnGerar_->cancelarButton()->hasFocus()) PnGerar_->fileList()->setFocus(Qt::OtherFocusReason);
    PnGerar_->cancelarButton()->setEnabled(false);
}

void TFrmPrincipaltcezq::terminateRequested()
{
    closeAfterRun_ = true;
    if (running_)
        stop_ = true;
    else
        close();
}

void TFrmPrincipaltcezq::closeEvent(QCloseEvent* event)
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
            cancelarClick();
        }
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFrmPrincipaltcezq::fecharClick()
{
    if (!PnGerar_->isHidden()) {
        PnGerar_->hide();
        return;
    }
    close();
}

void TFrmPrincipaltcezq::runNavCommand(const QString& name)
{
    if (name == NavigationBar::generatorCommand()) {
        SmGeraTXTClick();
        return;
    }
    if (const WindowRow* row = findWindowRow(name))
        openWindow(*row);
}

// Every maintenance window is made with the main window as owner, shown modally and
// destroyed when it closes.
void TFrmPrincipaltcezq::openWindow(const WindowRow& row)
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

void TFrmPrincipaltcezq::historicoClick()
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

void TFrmPrincipaltcezq::setWindowRunner(std::function<void(QDialog*)> runner)
{
    windowRunner_ = std::move(runner);
}

// The run's companions live as long as the window: the list of generated files (shown
// in lstArqs), the output file routines, the bars, the panel lock and the run itself,
// which keeps the values of the last run for the error-log viewer.
void TFrmPrincipaltcezq::newGenerationRun()
{
    files_ = std::make_unique<GeneratedFiles>();
    file_ = std::make_unique<SubmissionFile>(*files_, Session::localPath(PnGerar_->folderBox()->text()));
    progress_ = std::make_unique<QtProgress>(PnGerar_->fileBar(), PnGerar_->overallBar());
    mirror_ = std::make_unique<FileListMirror>(*files_, PnGerar_->fileList());

    // What a run locks: everything that would change it, start another or open a
    // window: the scope, the entity, the fund, the bimester, the file kind, the folder,
    // both annex tabs with their boxes and tick-all boxes, the import boxes, the
    // panel's buttons, the exit button and the whole navigation bar. The list of
    // generated files stays as it is (it shows the run); "&Cancelar" is enabled
    // instead.
    const auto named = [this](std::initializer_list<const char*> names) {
        QList<QWidget*> out;
        for (const char* name : names) {
            QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
            Q_ASSERT_X(w, "newGenerationRun", name);
            if (w) out << w;
        }
        return out;
    };
    lock_ = std::make_unique<GenerationLock>(
        named({"edfundo", "cbent", "bim_ref"}),
        named({"RbEnt", "rbfundo", "pesp", "RBOriginal", "RBRegeracao", "PgArquivos", "GbImportacao", "gerar",
               "historico", "fechar", "SpeedButton1", "RzGroupBar1"}),
        QList<QWidget*>{PnGerar_->cancelarButton()});
    gate_ = std::make_unique<RunInputGate>(this, PnGerar_->cancelarButton());

    run_ = std::make_unique<GenerationRun>(session_, dialogs_, *progress_, *files_, *file_);
    run_->setPanelLock(lock_.get());
    run_->setStopRequest(&stop_);
    wait_ = std::make_unique<QtWaitNotice>();
    imports_ = std::make_unique<CourtImport>(session_, wait_.get());
    run_->setImportSteps(imports_.get());
}

const RunContext& TFrmPrincipaltcezq::lastRun() const
{
    return run_->context();
}

RunChoices TFrmPrincipaltcezq::runChoices() const
{
    return PnGerar_->runChoices();
}

void TFrmPrincipaltcezq::setTextViewer(TextViewer viewer)
{
    viewer_ = std::move(viewer);
}

void TFrmPrincipaltcezq::setRunPumpHook(std::function<void()> hook)
{
    progress_->setPumpHook(std::move(hook));
}

void TFrmPrincipaltcezq::gerarClick()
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
        // ends here, with the panel given back.
        lock_->unlock();
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), QString::fromUtf8(error.what()));
        result.outcome = RunOutcome::Failed;
    } catch (...) {
        lock_->unlock();
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         QStringLiteral("Erro inesperado na geração dos arquivos."));
        result.outcome = RunOutcome::Failed;
    }
    // Whatever happened, the window is usable again.
    lock_->unlock();
    PnGerar_->reconciliationLine()->showRun(result.reconciliationLine, result.reconciliationReport,
                                            result.reconciliationFails);
    if (closeAfterRun_)
        QTimer::singleShot(0, this, &QWidget::close);

    if (result.outcome == RunOutcome::Stopped && !result.focus.isEmpty()) {
        if (auto* control = findChild<QWidget*>(result.focus)) control->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmPrincipaltcezq::edfundoExit()
{
    const QString fund = PnGerar_->fundBox()->text();
    if (fund.trimmed().isEmpty() || !session_.currentOpen()) return;
    try {
        SqlQuery query(session_.conexao(), QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "));
        query.exec({fund});
        PnGerar_->fundName()->setText(query.next() ? query.text(QStringLiteral("NOMEABREVIADO")) : QString());
    } catch (const AppError& error) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), error.message());
    }
}

// The error log of the selected file. The rows are those of the last run, so its
// period and its output folder name the log.
void TFrmPrincipaltcezq::lstArqsDblClick()
{
    QTreeWidget* list = PnGerar_->fileList();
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
    openErrorLog(selected.first()->text(0), last.bim, last.ano, file_->outputFolder(), dialogs_,
                 viewer_ ? viewer_ : [this](const QString& path, const QByteArray& bytes) {
                     showTextWindow(TextFileWindow::forFile(path, bytes, dialogs_, this));
                 });
}

// The program's text viewer, modal, destroyed when it closes.
void TFrmPrincipaltcezq::showTextWindow(QDialog* created)
{
    std::unique_ptr<QDialog> window(created);
    window->setModal(true);
    if (windowRunner_)
        windowRunner_(window.get());
    else
        window->exec();
}

} // namespace tcezq
