/*
 * A small dialog that sits in the middle of the screen and holds an empty tree view.
 */
#include "ui/PackageInfoDialog.h"

#include <QScreen>
#include <QShowEvent>
#include <QTreeView>
#include <QVBoxLayout>

namespace tcezq {

PackageInfoDialog::PackageInfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FPackage"));
    setWindowTitle(QStringLiteral("Package Information"));
    auto* tree = new QTreeView(this);
    tree->setObjectName(QStringLiteral("TreeView1"));
    tree->setHeaderHidden(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree);
    resize(420, 320);
}

bool PackageInfoDialog::requested(const QStringList& arguments)
{
    // With only the program's name the list has one entry, so this is false.
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("design");
}

void PackageInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring happens on shows the program asks for; shows the window system causes itself leave
    // the position as it is.
    if (event->spontaneous()) return;
    if (QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace tcezq
