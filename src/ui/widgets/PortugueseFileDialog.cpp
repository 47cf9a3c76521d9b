/*
 * Shows Qt's own QFileDialog in detail view for three choices: a folder, a save path and an
 * existing file. Each public function sets the file mode and object name. prepare then swaps in a
 * proxy that rewrites the kind and date columns, and fixes the size. chosen runs the dialog
 * modally and returns the first selected path, or an empty string on cancel.
 */
#include "ui/widgets/PortugueseFileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace tcezq {

namespace {

// These follow QFileSystemModel's column order, and the identity proxy keeps that order, so the
// same numbers hold for the proxy and for the header.
enum Column { Name = 0, Size = 1, Kind = 2, Modified = 3 };

// The file system as the dialog lists it, with the kind and the date in Portuguese.
class PortugueseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display text of the kind and date columns is rewritten; other roles and
        // columns, and any source that is not a QFileSystemModel, fall through unchanged.
        if (role == Qt::DisplayRole && (index.column() == Kind || index.column() == Modified)) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                if (index.column() == Modified)
                    return QLocale().toString(files->lastModified(source), QStringLiteral("dd/MM/yyyy HH:mm"));
                // Files keep the kind text the source model gives them; only folders become
                // "Pasta".
                if (files->isDir(source))
                    return QStringLiteral("Pasta");
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The dialog's common form: Qt's widgets, the Portuguese columns, a size that fits.
void prepare(QFileDialog& dialog)
{
    // A proxy model only takes effect in Qt's own dialog, so the native one is ruled out first.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new PortugueseFileColumns(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    // If no view is found under that name, the columns keep their default widths.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(Modified, QHeaderView::ResizeToContents);
        details->header()->resizeSection(Name, 300);
    }
    dialog.resize(800, 500);
}

QString chosen(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString chooseFolderWithDialog(QWidget* parent, const QString& title)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("DlgPasta"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    prepare(dialog);
    return chosen(dialog);
}

QString chooseSavePathWithDialog(QWidget* parent, const QString& title, const QString& suggestedPath)
{
    QFileDialog dialog(parent, title, suggestedPath, QStringLiteral("Todos os arquivos (*)"));
    dialog.setObjectName(QStringLiteral("DlgSalvarComo"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    prepare(dialog);
    return chosen(dialog);
}

QString chooseOpenPathWithDialog(QWidget* parent, const QString& title, const QString& nameFilter)
{
    QFileDialog dialog(parent, title, QString(), nameFilter);
    dialog.setObjectName(QStringLiteral("DlgAbrir"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepare(dialog);
    return chosen(dialog);
}

} // namespace tcezq
