#pragma once
// "Selecione o(s) Arquivo(s) a ser(em) Gerado(s)": the output folder (edtLocal, chosen
// with pesp) and the annex boxes on two tabs, "Bimestral" and "Anual".
#include <QGroupBox>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace tcezq {

class AnnexChoiceBox : public QGroupBox {
    Q_OBJECT
public:
    explicit AnnexChoiceBox(QWidget* parent = nullptr);

    QLineEdit* folderBox() const { return folder_; }
    QToolButton* folderButton() const { return folderButton_; }
    QTabWidget* tabs() const { return tabs_; }
    QCheckBox* bimonthlyTickAll() const { return allBimonthly_; }
    QCheckBox* annualTickAll() const { return allAnnual_; }
    const QList<QCheckBox*>& bimonthlyBoxes() const { return bimonthly_; }
    const QList<QCheckBox*>& annualBoxes() const { return annual_; }

    // The "Anual" tab: shown for the sixth bimester only. Hiding it brings
    // "Bimestral" to the front.
    void setAnnualVisible(bool visible);
    bool annualVisible() const;

private:
    QWidget* newBimonthlyPage();
    QWidget* newAnnualPage();
    QList<QCheckBox*> addWriterBoxes(QWidget* page, QGridLayout* grid, bool annual);

    QLineEdit* folder_ = nullptr;
    QToolButton* folderButton_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* bimonthlyPage_ = nullptr;
    QWidget* annualPage_ = nullptr;
    QCheckBox* allBimonthly_ = nullptr;
    QCheckBox* allAnnual_ = nullptr;
    QList<QCheckBox*> bimonthly_;
    QList<QCheckBox*> annual_;
};

} // namespace tcezq
