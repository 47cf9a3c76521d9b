#pragma once
// Where the navigation bar, the main window and the maintenance windows meet: one row
// per command, in the order of the "Parâmetros" group. A row names the command's
// button (or works-menu item), its caption and tile, the product's handler name, and
// the factory of its window; a new window is one more row.
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace tcezq {

struct WindowContext;

enum class NavPlace {
    Parametros,   // a button of the "Parâmetros" group
    WorksMenu,    // an item of the works menu ("Cad. Obras")
    MenuButton,   // the "Cad. Obras" button itself: drops the works menu
};

struct WindowRow {
    const char* name;       // object name of the button or menu item
    NavPlace place;
    const char* caption;
    const char* tile;       // letters of the button's tile (buttons only)
    QColor colour;          // colour of the tile
    const char* handler;    // the product's name for the handler
    // Makes the window (modal, owned by parent). Null: the window is not part of this
    // build; the main window announces the request instead. May throw AppError (the
    // window can't open: the main window shows why).
    std::function<QDialog*(const WindowContext&, QWidget* parent)> make;
};

const QList<WindowRow>& windowTable();
const WindowRow* findWindowRow(const QString& name);

} // namespace tcezq
