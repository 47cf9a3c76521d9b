#pragma once
// The left-hand navigation bar: two groups of which one is open at a time,
// "Exportar Arquivos" (open at start) with the file generator, and "Parâmetros" with
// the registry windows, built from the window table (WindowTable.h). The "Cad. Obras"
// button drops the works menu down.
#include <QToolBox>


class QMenu;
class QToolButton;

namespace tcezq {

class NavigationBar : public QToolBox {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    QMenu* worksMenu() const { return worksMenu_; }
    // Switches every command on or off (a run locks them).
    void setCommandsEnabled(bool enabled);

    // The generator button's command name.
    static QString generatorCommand() { return QStringLiteral("SmGeraTXT"); }

signals:
    // A button or works-menu item was chosen: its object name.
    void command(const QString& name);

private:
    QToolButton* addButton(QWidget* page, const char* name, const QString& caption, const QIcon& icon,
                           bool command);
    void dropWorksMenu(QToolButton* button);

    QMenu* worksMenu_ = nullptr;
};

} // namespace tcezq
