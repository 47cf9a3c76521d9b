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

    QComboBox* entityBox() const { return cbent_; }
    QComboBox* bimesterBox() const { return bim_ref_; }
    QLineEdit* fundBox() const { return edfundo_; }
    QLabel* fundName() const { return lblfundo_; }
    QLineEdit* folderBox() const;
    QTreeWidget* fileList() const;
    QProgressBar* fileBar() const;
    QProgressBar* overallBar() const;
    QPushButton* gerarButton() const { return gerar_; }
    QPushButton* historicoButton() const;
    QPushButton* fecharButton() const { return fechar_; }
    QPushButton* cancelarButton() const;
    ReconciliationLine* reconciliationLine() const;

signals:
    void gerarClicked();
    void fecharClicked();
    void historicoClicked();
    void cancelarClicked();
    void fundBoxLeft();            // edfundo lost the focus
    void fileListDoubleClicked();  // lstArqs

public slots:
    void bim_refChange();
    void RbEntClick();
    void rbfundoClick();
    void CkBimTodosClick();
    void CkAnualTodosClick();
    void CkAutTodosClick();
    void pespClick();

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
    QRadioButton* RbEnt_ = nullptr;
    QRadioButton* rbfundo_ = nullptr;
    QRadioButton* RBRegeracao_ = nullptr;
    QGroupBox* GbEnt_ = nullptr;
    QGroupBox* GbVin_ = nullptr;
    QComboBox* cbent_ = nullptr;
    QLineEdit* edfundo_ = nullptr;
    QLabel* lblfundo_ = nullptr;
    QComboBox* bim_ref_ = nullptr;
    AnnexChoiceBox* annexes_ = nullptr;
    QCheckBox* CkAutTodos_ = nullptr;
    QList<QCheckBox*> imports_;
    GeneratedFilesBox* files_ = nullptr;
    QPushButton* gerar_ = nullptr;
    QPushButton* fechar_ = nullptr;
};

} // namespace tcezq
