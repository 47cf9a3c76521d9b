#pragma once
// "Histórico de Gerações": the runs kept in the local archive, newest first, filtered
// by bimester and annex, how each ended, the folders whose manifest cannot be read,
// the comparison of an annex of the selected run with the run before it (the same
// body, exercise and bimester), with a second selected run, or with the file of the
// same name in a folder, and the check of every archived file against its manifest.
#include "archive/RunArchive.h"
#include "ui/widgets/ReportDialog.h"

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
    QPushButton* verifyButton() const { return verify_; }
    QPushButton* panelButton() const { return panel_; }

    // Reads the archive again and fills the list.
    void reload();

public slots:
    void filterChanged();
    void selectionChanged();
    void compareClicked();
    void compareFolderClicked();
    void verifyClick();
    void panelClicked();

private:
    QList<const archive::ArchivedRun*> selectedRuns() const;
    // False, after telling the person, when a run's files do not agree with its manifest.
    bool mayCompare(const archive::ArchivedRun& run);
    void showComparison(const QString& fileName, const QString& text);
    void showReport(const ReportDialogNames& names, const QString& title, const QString& caption,
                    const QString& text, const QString& saveName);

    QString folder_;
    Dialogs& dialogs_;
    QList<archive::ArchivedRun> runs_;
    QList<archive::DamagedRun> damaged_;
    QLabel* count_ = nullptr;
    QComboBox* bimFilter_ = nullptr;
    QComboBox* annexFilter_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QComboBox* compareAnnex_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* compareFolder_ = nullptr;
    QPushButton* verify_ = nullptr;
    QPushButton* panel_ = nullptr;
    std::function<void(QDialog*)> runner_;
};

} // namespace tcezq
