#pragma once
// The left-hand navigation bar: two groups of which one is open at a time,
// "Exportar Arquivos" (open at start) with the file generator, and "Parâmetros" with
// the registry windows. The "Cad. Obras" button drops the works menu down.
#include <QToolBox>

#include <optional>

class QMenu;
class QToolButton;

namespace tcezq {

enum class NavCommand {
    GeradorArquivos,   // SmGeraTXT
    Entidades,         // BTNENT
    Fundos,            // SpeedButton2
    ClassifReceita,    // BTNREC
    RecDeducao,        // BtnDeducao
    CadastroObra,      // works menu, item 01
    ContratoObras,     // item 02
    AcompanhamentoObras, // item 03
    AditivosObra,      // item 04
    ImportaKelu,       // BtnImporta
    UnidadeOrcam,      // SbUnid
};

class NavigationBar : public QToolBox {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    QMenu* worksMenu() const { return worksMenu_; }
    // Switches every command on or off (a run locks them).
    void setCommandsEnabled(bool enabled);

signals:
    void command(tcezq::NavCommand which);

private:
    QToolButton* addButton(QWidget* page, const char* name, const QString& caption,
                           const QIcon& icon, std::optional<NavCommand> which);
    void dropWorksMenu(QToolButton* button);

    QMenu* worksMenu_ = nullptr;
};

} // namespace tcezq
