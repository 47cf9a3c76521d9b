#pragma once
// "Selecione o(s) Arquivo(s) a ser(em) Gerado(s)": the output folder (edtLocal, chosen
// with pesp) and the annex boxes on two tabs, "Bimestral" and "Anual".
#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace tcezq {

class AnnexChoiceBox : public QGroupBox {
    Q_OBJECT
public:
    explicit AnnexChoiceBox(QWidget* parent = nullptr);

    QLineEdit* folderBox() const { return edtLocal_; }
    QToolButton* folderButton() const { return pesp_; }
    QTabWidget* tabs() const { return tabs_; }
    QCheckBox* bimonthlyTickAll() const { return ckBimTodos_; }
    QCheckBox* annualTickAll() const { return ckAnualTodos_; }
    const QList<QCheckBox*>& annualBoxes() const { return annual_; }

    // The "Anual" tab: shown for the sixth bimester only. Hiding it brings
    // "Bimestral" to the front.
    void setAnnualVisible(bool visible);
    bool annualVisible() const;

private:
    QWidget* newBimonthlyPage();
    QWidget* newAnnualPage();

    QLineEdit* edtLocal_ = nullptr;
    QToolButton* pesp_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* bimonthlyPage_ = nullptr;
    QWidget* annualPage_ = nullptr;
    QCheckBox* ckBimTodos_ = nullptr;
    QCheckBox* ckAnualTodos_ = nullptr;
    QList<QCheckBox*> annual_;
};

} // namespace tcezq
