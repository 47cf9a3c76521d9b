/*
 * Builds the left-hand tool box from two pages. The generator button on the first page is added
 * here by hand. The second page is filled from the window table, where each row becomes a page
 * button, the works menu button, or an item of the works popup menu. Every choice ends as the
 * command signal carrying the row's object name. setCommandsEnabled reaches the buttons by
 * searching the children.
 */
#include "ui/shell/NavigationBar.h"

#include "ui/shell/NavIcons.h"
#include "ui/shell/WindowTable.h"

#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tcezq {

namespace {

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
    // The cast holds only for pages made by newPage. The stretch is added last so that the buttons
    // stay packed at the top.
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
              tileIcon(QStringLiteral("TXT"), QColor(0x2e7d32)), true);
    finishPage(exportar);

    QWidget* parametros = newPage("GrpParametros");
    worksMenu_ = new QMenu(this);
    worksMenu_->setObjectName(QStringLiteral("MenuObras"));
    for (const WindowRow& row : windowTable()) {
        const QString caption = QString::fromUtf8(row.caption);
        switch (row.place) {
        case NavPlace::Parametros:
            addButton(parametros, row.name, caption, tileIcon(QString::fromUtf8(row.tile), row.colour), true);
            break;
        case NavPlace::MenuButton: {
            QToolButton* obras =
                addButton(parametros, row.name, caption, tileIcon(QString::fromUtf8(row.tile), row.colour), false);
            connect(obras, &QToolButton::clicked, this, [this, obras] { dropWorksMenu(obras); });
            break;
        }
        case NavPlace::WorksMenu: {
            QAction* action = worksMenu_->addAction(caption);
            const QString name = QString::fromLatin1(row.name);
            action->setObjectName(name);
            // Menu items emit the same signal as buttons, so the receiver handles both alike.
            connect(action, &QAction::triggered, this, [this, name] { emit command(name); });
            break;
        }
        }
    }
    finishPage(parametros);

    // Pages are added only after they are filled. Index 0, the export page, is the one shown
    // first.
    addItem(exportar, s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Exportar Arquivos"));
    addItem(parametros, s->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("Parâmetros"));
    setCurrentIndex(0);
}

QToolButton* NavigationBar::addButton(QWidget* page, const char* name, const QString& caption,
                                      const QIcon& icon, bool command)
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
    // With command false the caller connects the click itself.
    if (command)
        connect(button, &QToolButton::clicked, this, [this, n = QString::fromLatin1(name)] { emit this->command(n); });
    return button;
}

void NavigationBar::dropWorksMenu(QToolButton* button)
{
    worksMenu_->popup(button->mapToGlobal(button->rect().bottomLeft()));
}

void NavigationBar::setCommandsEnabled(bool enabled)
{
    // The search covers both pages, the works menu button included. Menu items are actions, not
    // tool buttons, but while the menu button is disabled the menu can't be dropped.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setEnabled(enabled);
}

} // namespace tcezq
