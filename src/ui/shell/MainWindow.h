#pragma once
// The program's main window MainWindow: the banner with the exit button, the
// navigation bar on the left, the generation panel (hidden until "Gerador  Arq.    " is
// pressed) and the status bar. On first show it runs the start-up checks and fills
// the entity list. "&Gerar Arquivos" runs a generation run on the panel's choices, with
// the panel locked while it works; the list of generated files follows the run, and a
// double-click on a row opens that file's error log in the program's text viewer.
#include "generation/ErrorLogViewer.h"
#include "generation/RunChoices.h"

#include <QMainWindow>

class QDialog;

#include <atomic>
#include <functional>
#include <memory>

namespace tcezq {

class CourtImport;
class Dialogs;
class FileListMirror;
class GeneratedFiles;
class GenerationLock;
class GenerationPanel;
class GenerationRun;
class MainStatusBar;
class NavigationBar;
class QtProgress;
class QtWaitNotice;
class RunInputGate;
class Session;
class SubmissionFile;
struct WindowRow;
struct RunContext;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() const { return session_; }
    Dialogs& dialogs() const { return dialogs_; }
    GenerationPanel* panel() const { return panel_; }
    NavigationBar* navigation() const { return nav_; }
    // The start-up checks have run and the current year's database is open.
    bool hasData() const { return hasData_; }
    // The start-up checks of the first show have finished (with or without data).
    bool startupDone() const { return startupDone_; }

    // The generation run's state the window keeps between runs: the list of the last
    // run's files, its output file routines, and the values it set (bim, ano, ...).
    const GeneratedFiles& generatedFiles() const { return *files_; }
    SubmissionFile& submissionFile() const { return *file_; }
    const RunContext& lastRun() const;
    // What "&Gerar Arquivos" would run now.
    RunChoices runChoices() const;
    // True while a run works.
    bool running() const { return running_; }
    // Shows an error log from the list: the program's text viewer (run as the windows
    // are, see setWindowRunner) unless replaced; an empty function restores it.
    void setTextViewer(TextViewer viewer);
    // Shows a maintenance window or a text viewer modally (exec unless replaced, e.g. by
    // a test that drives the window itself); the window is destroyed afterwards.
    void setWindowRunner(std::function<void(QDialog*)> runner);
    // Opens the window of a row of the window table.
    void openWindow(const WindowRow& row);
    // Called each time a run offers the window its events, before them (tests slow a
    // run down with it).
    void setRunPumpHook(std::function<void()> hook);

signals:
    // A command of the window table whose window is not part of this build (its
    // button's name).
    void maintenanceRequested(const QString& name);
    void startupFinished();

public slots:
    // The person asked the program to end (SIGTERM, SIGINT): a running generation
    // stops before its next line, then the window closes.
    void terminateRequested();
    // "&Cancelar" (a click, Alt+C, or Escape anywhere in the window while a run works):
    // the running generation stops before its next line.
    void cancelRun();
    void showGenerationPanel();
    void requestExit();
    void closePanelOrWindow();
    // "&Histórico...": the runs kept in the local archive and their comparison.
    void openHistory();

protected slots:
    // Generation run, fund lookup and error-log viewer.
    virtual void runGeneration();
    virtual void lookUpFund();
    virtual void openSelectedErrorLog();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing while a run works asks whether to stop it; if so the run stops before its
    // next line and the window closes once it has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* newBanner();
    QWidget* newIdleArea();
    void runNavCommand(const QString& name);
    void buildWindow();
    void runStartupChecks();
    void newGenerationRun();
    void showTextWindow(QDialog* window);
    // The size the window opens with: what it prefers, within the screen's room.
    void fitToScreen();

    Session& session_;
    Dialogs& dialogs_;
    NavigationBar* nav_ = nullptr;
    QWidget* exitButton_ = nullptr;
    GenerationPanel* panel_ = nullptr;
    MainStatusBar* status_ = nullptr;
    std::unique_ptr<GeneratedFiles> files_;
    std::unique_ptr<SubmissionFile> file_;
    std::unique_ptr<QtProgress> progress_;
    std::unique_ptr<GenerationLock> lock_;
    std::unique_ptr<RunInputGate> gate_;
    std::unique_ptr<GenerationRun> run_;
    std::unique_ptr<QtWaitNotice> wait_;
    std::unique_ptr<CourtImport> imports_;
    std::unique_ptr<FileListMirror> mirror_;
    TextViewer viewer_; // empty: the program's text viewer
    std::function<void(QDialog*)> windowRunner_;
    bool running_ = false;
    std::atomic<bool> stop_{false}; // the running generation stops before its next line
    bool closeAfterRun_ = false;
    bool shown_ = false;
    bool hasData_ = false;
    bool startupDone_ = false;
};

} // namespace tcezq
