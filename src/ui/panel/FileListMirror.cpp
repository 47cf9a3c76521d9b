/*
 * Keeps a QTreeWidget in step with GeneratedFiles, one top-level item per row at the same index.
 * The constructor connects the add, change and clear signals and then adds items for the rows
 * already there. Each item shows the name, line count, date and size, with a state icon and the
 * state number under StateRole.
 */
#include "ui/panel/FileListMirror.h"

#include "generation/GeneratedFiles.h"
#include "ui/panel/StateIcons.h"

#include <QTreeWidget>

namespace tcezq {

FileListMirror::FileListMirror(const GeneratedFiles& files, QTreeWidget* list, QObject* parent)
    : QObject(parent), files_(files), list_(list)
{
    connect(&files, &GeneratedFiles::rowAdded, this, &FileListMirror::rowAdded);
    connect(&files, &GeneratedFiles::rowChanged, this, &FileListMirror::rowChanged);
    connect(&files, &GeneratedFiles::cleared, this, &FileListMirror::cleared);
    // Rows that existed before the mirror was made are added here, in order.
    for (int i = 0; i < files.count(); ++i) rowAdded(i);
}

void FileListMirror::fill(QTreeWidgetItem* item, const GeneratedFileRow& row)
{
    item->setText(0, row.name);
    item->setText(1, row.lines);
    item->setText(2, row.date);
    item->setText(3, row.size);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // The pictures are numbered as the states are.
    const auto state = static_cast<FileState>(static_cast<int>(row.state));
    item->setIcon(0, stateIcon(state));
    item->setData(0, StateRole, static_cast<int>(row.state));
}

void FileListMirror::rowAdded(int index)
{
    // Indexes outside the file list are ignored.
    if (index < 0 || index >= files_.count()) return;
    // Rows are only ever appended; anything missing before this one comes first.
    while (list_->topLevelItemCount() <= index) {
        auto* item = new QTreeWidgetItem(list_);
        fill(item, files_.row(list_->topLevelItemCount() - 1));
    }
    QTreeWidgetItem* item = list_->topLevelItem(index);
    fill(item, files_.row(index));
    list_->scrollToItem(item);
    // Each added row scrolls into view and takes focus away from whatever widget held it.
    list_->setFocus();
}

void FileListMirror::rowChanged(int index)
{
    if (index < 0 || index >= files_.count()) return;
    // A change to a row that has no item yet is ignored.
    if (QTreeWidgetItem* item = list_->topLevelItem(index))
        fill(item, files_.row(index));
}

void FileListMirror::cleared()
{
    list_->clear();
}

} // namespace tcezq
