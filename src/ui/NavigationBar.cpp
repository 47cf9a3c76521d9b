/*
 * Builds the left-hand bar as a tool box of two pages of flat buttons. newPage and finishPage wrap
 * each page's buttons in a vertical column, and addButton makes each button and ties it to the
 * command signal with its NavCommand. The works button instead drops a menu whose four actions
 * emit their own commands. The pages are added to the tool box only after their buttons are in
 * place, and the first one is opened.
 */
#include "ui/NavigationBar.h"

#include "ui/NavIcons.h"

#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcezq {

namespace {

// Each page's buttons go into this vertical layout in the order addButton is called for that page.
QWidget* newPage(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    return page;
}

void finishPage(QWidget* page)
{
    // The stretch after the last button keeps the buttons packed at the top of the page; this call
    // must come after every addButton for the page, and the cast relies on the layout made by
    // newPage.
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : QToolBox(parent)
{
    setObjectName(QStringLiteral("RzGroupBar1"));
    setMinimumWidth(185);
    QStyle* s = style();

    QWidget* exportar = newPage("GrpExportar");
    addButton(exportar, "SmGeraTXT", QStringLiteral("Gerador  Arq.    "),
              tileIcon(QStringLiteral("TXT"), QColor(0x2e7d32)), NavCommand::GeradorArquivos);
    finishPage(exportar);

    QWidget* parametros = newPage("GrpParametros");
    addButton(parametros, "BTNENT", QStringLiteral("Entidades          "),
              tileIcon(QStringLiteral("En"), QColor(0x1565c0)), NavCommand::Entidades);
    addButton(parametros, "SpeedButton2", QStringLiteral("Fundos"),
              tileIcon(QStringLiteral("Fu"), QColor(0x00838f)), NavCommand::Fundos);
    addButton(parametros, "BTNREC", QStringLiteral("Classif. Receita"),
              tileIcon(QStringLiteral("CR"), QColor(0x6a1b9a)), NavCommand::ClassifReceita);
    addButton(parametros, "BtnDeducao", QStringLiteral("Rec. Dedução"),
              tileIcon(QStringLiteral("RD"), QColor(0xad1457)), NavCommand::RecDeducao);
    // The works button opens its menu instead of a window.
    QToolButton* obras = addButton(parametros, "BtnObra", QStringLiteral("Cad. Obras"),
                                   tileIcon(QStringLiteral("Ob"), QColor(0xe65100)), std::nullopt);
    addButton(parametros, "BtnImporta", QStringLiteral("Import. Kelu"),
              tileIcon(QStringLiteral("Ke"), QColor(0x4e342e)), NavCommand::ImportaKelu);
    addButton(parametros, "SbUnid", QStringLiteral("Unidade Orçam."),
              tileIcon(QStringLiteral("UO"), QColor(0x37474f)), NavCommand::UnidadeOrcam);
    finishPage(parametros);

    // The menu is a child of the bar, so it is destroyed with it; the button shows it through
    // dropWorksMenu rather than owning it.
    worksMenu_ = new QMenu(this);
    worksMenu_->setObjectName(QStringLiteral("MenuObras"));
    const struct { const char* name; const char* caption; NavCommand which; } items[] = {
        {"N01CadastrodaObra1", "01 - Cadastro da Obra", NavCommand::CadastroObra},
        {"N02ContratodeObras1", "02 - Contrato de Obras", NavCommand::ContratoObras},
        {"N03AcompanhamentodasObras1", "03 - Acompanhamento das Obras", NavCommand::AcompanhamentoObras},
        {"N04AditivosdaObra1", "04 - Aditivos da Obra", NavCommand::AditivosObra},
    };
    for (const auto& item : items) {
        QAction* action = worksMenu_->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // Copied into the lambda by value so that each action emits its own command, not the loop
        // variable's last value.
        const NavCommand which = item.which;
        connect(action, &QAction::triggered, this, [this, which] { emit command(which); });
    }
    connect(obras, &QToolButton::clicked, this, [this, obras] { dropWorksMenu(obras); });

    // Pages become tool-box items here, after they are filled; the order of these calls gives the
    // indexes, so index 0 is "Exportar Arquivos".
    addItem(exportar, s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Exportar Arquivos"));
    addItem(parametros, s->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("Parâmetros"));
    setCurrentIndex(0);
}

QToolButton* NavigationBar::addButton(QWidget* page, const char* name, const QString& caption,
                                      const QIcon& icon, std::optional<NavCommand> which)
{
    auto* button = new QToolButton(page);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(34);
    page->layout()->addWidget(button);
    // With no command (the works button) nothing is connected, and the caller decides what a click
    // does.
    if (which)
        connect(button, &QToolButton::clicked, this, [this, cmd = *which] { emit command(cmd); });
    return button;
}

void NavigationBar::dropWorksMenu(QToolButton* button)
{
    // The menu opens just under the button: its bottom-left corner is mapped to screen
    // coordinates.
    worksMenu_->popup(button->mapToGlobal(button->rect().bottomLeft()));
}

void NavigationBar::setCommandsEnabled(bool enabled)
{
    // findChildren searches every level below the bar, so the buttons of both pages are switched,
    // the works button among them.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setEnabled(enabled);
}

} // namespace tcezq
