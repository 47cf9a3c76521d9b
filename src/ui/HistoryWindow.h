#pragma once
// "Histórico de Gerações": the runs kept in the local archive, newest first, filtered
// by bimester and annex, and the comparison of an annex of the selected run with the
// run before it (the same body, exercise and bimester), with a second selected run,
// or with the file of the same name in a folder.
#include "archive/RunArchive.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tcezq {

class Dialogs;

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    HistoryWindow(const QString& archiveFolder, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows a comparison report (tests run it without blocking); exec by default.
    void setWindowRunner(std::function<void(QDialog*)> runner) { runner_ = std::move(runner); }

    QTreeWidget* list() const { return list_; }
    QComboBox* bimesterFilter() const { return bimFilter_; }
    QComboBox* annexFilter() const { return annexFilter_; }
    QComboBox* compareAnnex() const { return compareAnnex_; }
    QPushButton* compareButton() const { return compare_; }
    QPushButton* compareFolderButton() const { return compareFolder_; }

    // Reads the archive again and fills the list.
    void reload();

public slots:
    void filterChanged();
    void selectionChanged();
    void compareClick();
    void compareFolderClick();

private:
    QList<const archive::ArchivedRun*> selectedRuns() const;
    void showReport(const QString& title, const QString& text);

    QString folder_;
    Dialogs& dialogs_;
    QList<archive::ArchivedRun> runs_;
    QLabel* count_ = nullptr;
    QComboBox* bimFilter_ = nullptr;
    QComboBox* annexFilter_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QComboBox* compareAnnex_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* compareFolder_ = nullptr;
    std::function<void(QDialog*)> runner_;
};

} // namespace tcezq
