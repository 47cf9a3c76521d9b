#include "ui/MainWindow.h"

#include "app/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "ui/BuildInfo.h"
#include "ui/GenerationPanel.h"
#include "ui/MainStatusBar.h"
#include "ui/NavigationBar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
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
    connect(PnGerar_, &GenerationPanel::fundBoxLeft, this, &TFrmPrincipaltcezq::edfundoExit);
    connect(PnGerar_, &GenerationPanel::fileListDoubleClicked, this, &TFrmPrincipaltcezq::lstArqsDblClick);
    connect(&session_, &Session::exercChanged, status_, &MainStatusBar::setExerc);

    resize(QSize(1180, 780).expandedTo(minimumSizeHint()));
    FormCreate();
}

TFrmPrincipaltcezq::~TFrmPrincipaltcezq() = default;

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
    exit->setIconSize(QSize(24, 24));
    exit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(exit, &QToolButton::clicked, this, &TFrmPrincipaltcezq::SpeedButton1Click);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(title);
    titles->addWidget(subtitle);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(14, 3, 8, 3);
    row->addLayout(titles, 1);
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

void TFrmPrincipaltcezq::fecharClick()
{
    if (!PnGerar_->isHidden()) {
        PnGerar_->hide();
        return;
    }
    close();
}

void TFrmPrincipaltcezq::runNavCommand(NavCommand which)
{
    switch (which) {
    case NavCommand::GeradorArquivos: SmGeraTXTClick(); break;
    case NavCommand::Entidades: btnentClick(); break;
    case NavCommand::Fundos: SpeedButton2Click(); break;
    case NavCommand::ClassifReceita: btnrecClick(); break;
    case NavCommand::RecDeducao: BtnDeducaoClick(); break;
    case NavCommand::CadastroObra: N01CadastrodaObra1Click(); break;
    case NavCommand::ContratoObras: N02ContratodeObras1Click(); break;
    case NavCommand::AcompanhamentoObras: N03AcompanhamentodasObras1Click(); break;
    case NavCommand::AditivosObra: N04AditivosdaObra1Click(); break;
    case NavCommand::ImportaKelu: BtnImportaClick(); break;
    case NavCommand::UnidadeOrcam: SbUnidClick(); break;
    }
}

// The registry windows are not part of this build yet: each handler only announces
// the request.
void TFrmPrincipaltcezq::btnentClick() { emit maintenanceRequested(MaintenanceWindow::Entidade); }
void TFrmPrincipaltcezq::SpeedButton2Click() { emit maintenanceRequested(MaintenanceWindow::Fundos); }
void TFrmPrincipaltcezq::btnrecClick() { emit maintenanceRequested(MaintenanceWindow::ClassRec); }
void TFrmPrincipaltcezq::BtnDeducaoClick() { emit maintenanceRequested(MaintenanceWindow::Deducao); }
void TFrmPrincipaltcezq::N01CadastrodaObra1Click() { emit maintenanceRequested(MaintenanceWindow::CadObra); }
void TFrmPrincipaltcezq::N02ContratodeObras1Click() { emit maintenanceRequested(MaintenanceWindow::ContratoObra); }
void TFrmPrincipaltcezq::N03AcompanhamentodasObras1Click() { emit maintenanceRequested(MaintenanceWindow::AcompObra); }
void TFrmPrincipaltcezq::N04AditivosdaObra1Click() { emit maintenanceRequested(MaintenanceWindow::AditObra); }
void TFrmPrincipaltcezq::BtnImportaClick() { emit maintenanceRequested(MaintenanceWindow::ImpKelu); }
void TFrmPrincipaltcezq::SbUnidClick() { emit maintenanceRequested(MaintenanceWindow::UnidadeOrcam); }

// The generation run, the fund name lookup and the error-log viewer are still to come.
void TFrmPrincipaltcezq::gerarClick() {}
void TFrmPrincipaltcezq::edfundoExit() {}
void TFrmPrincipaltcezq::lstArqsDblClick() {}

} // namespace tcezq
