#pragma once
// The generation panel (PnGerar, "  Gerador de Arquivos"): the choices of a generation
// run, the list of generated files with the buttons "&Gerar Arquivos" and "Fecha&r".
// The choices that need no database are handled here; the run itself, the fund
// lookup and the error-log viewer belong to the main window, which the panel tells
// through its signals. The annex boxes whose writers this version does not have are
// greyed out ("Disponível em breve").
#include "generation/RunChoices.h"

#include <QFrame>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace tcezq {

class AnnexChoiceBox;
class Dialogs;
class GeneratedFilesBox;
class ReconciliationLine;

class GenerationPanel : public QFrame {
    Q_OBJECT
public:
    explicit GenerationPanel(Dialogs& dialogs, QWidget* parent = nullptr);

    // What the panel says a run should do: the scope, the bimester, the file kind, the
    // output folder, the writer codes of the ticked annex boxes (in the writers' order)
    // and the court annexes of the ticked import boxes ("Imp3" gives "03").
    RunChoices runChoices() const;

    // Fills the entity box (cbent) and selects its first item.
    void setEntities(const QStringList& items);
    void setAnnualTabVisible(bool visible);
    bool annualTabVisible() const;

    QComboBox* entityBox() const { return entities_; }
    QComboBox* bimesterBox() const { return bimester_; }
    QLineEdit* fundBox() const { return fundCode_; }
    QLabel* fundName() const { return fundName_; }
    QLineEdit* folderBox() const;
    QTreeWidget* fileList() const;
    QProgressBar* fileBar() const;
    QProgressBar* overallBar() const;
    QPushButton* generateButton() const { return generate_; }
    QPushButton* historyButton() const;
    QPushButton* closeButton() const { return close_; }
    QPushButton* cancelButton() const;
    // What a run locks on the panel: the edit boxes and lists (greyed), and the buttons,
    // tabs and groups that would change the run or start another.
    QList<QWidget*> lockedBoxes() const;
    QList<QWidget*> lockedControls() const;
    ReconciliationLine* reconciliationLine() const;

signals:
    void generateClicked();
    void closeClicked();
    void historyClicked();
    void cancelClicked();
    void fundBoxLeft();            // edfundo lost the focus
    void fileListDoubleClicked();  // lstArqs

public slots:
    void bimesterChanged();
    void entityScopeChosen();
    void fundScopeChosen();
    void allBimonthlyClicked();
    void allAnnualClicked();
    void allImportsClicked();
    void browseOutputFolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* newTitleBar();
    QGroupBox* newFilterBox();
    QGroupBox* newEntityBox();
    QGroupBox* newFundBox();
    QGroupBox* newBimesterBox();
    QGroupBox* newFileKindBox();
    QGroupBox* newImportBox();
    void markUnavailableAnnexes();

    Dialogs& dialogs_;
    QRadioButton* entityScope_ = nullptr;
    QRadioButton* fundScope_ = nullptr;
    QRadioButton* original_ = nullptr;
    QRadioButton* regeneration_ = nullptr;
    QGroupBox* entityGroup_ = nullptr;
    QGroupBox* fundGroup_ = nullptr;
    QComboBox* entities_ = nullptr;
    QLineEdit* fundCode_ = nullptr;
    QLabel* fundName_ = nullptr;
    QComboBox* bimester_ = nullptr;
    AnnexChoiceBox* annexes_ = nullptr;
    QGroupBox* importGroup_ = nullptr;
    QCheckBox* allImports_ = nullptr;
    QList<QCheckBox*> imports_;
    GeneratedFilesBox* files_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace tcezq
