#pragma once
// Keeps the window's list of generated files (lstArqs) equal to the run's
// GeneratedFiles: a row per file with its name, line count, date, size and state
// picture. When a file is added the list scrolls to it and takes the focus, so the
// person sees the file being written.
#include <QObject>

class QTreeWidget;
class QTreeWidgetItem;

namespace tcezq {

class GeneratedFiles;
struct GeneratedFileRow;

class FileListMirror : public QObject {
    Q_OBJECT
public:
    // Both must outlive the mirror.
    FileListMirror(const GeneratedFiles& files, QTreeWidget* list, QObject* parent = nullptr);

    // Item data role holding the state number (0 with errors, 1 success, 2 problems,
    // 3 being filled) on column 0.
    static constexpr int StateRole = Qt::UserRole + 1;

private:
    void rowAdded(int index);
    void rowChanged(int index);
    void cleared();
    static void fill(QTreeWidgetItem* item, const GeneratedFileRow& row);

    const GeneratedFiles& files_;
    QTreeWidget* list_;
};

} // namespace tcezq
