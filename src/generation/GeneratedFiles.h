#pragma once
// The list of generated files of a generation run ("Arquivo Gerado", "Linhas", "Data",
// "Tamanho" and a state picture per row). The output file routines add a row when a
// file is created and complete it when the file is closed; the window mirrors the
// list through the signals, the command line prints it.
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace tcezq {

// The numbers are the indexes of the state pictures. OutOfLayout: the file was written
// but lines its error log does not explain break the court's layout (the run checks
// every file it wrote).
enum class GeneratedFileState { WithErrors = 0, Success = 1, Problems = 2, Filling = 3, OutOfLayout = 4 };

// The legend caption of a state: "Arquivo Criado com Erros", "Arquivo Gerado com
// Sucesso", "Problemas ao Recuperar os Dados", "Arquivo sendo Preenchido", "Arquivo
// Fora do Leiaute".
QString generatedFileStateCaption(GeneratedFileState state);

struct GeneratedFileRow {
    QString name;  // "Arquivo Gerado", e.g. "REC0114S.TXT"
    QString lines; // "Linhas", empty until the file is closed
    QString date;  // "Data", dd/MM/yyyy, empty until the file is closed
    QString size;  // "Tamanho", e.g. "2 Kb", empty until the file is closed
    GeneratedFileState state = GeneratedFileState::Filling;
    QString layoutReport; // the layout check of the closed file, empty until checked
};

class GeneratedFiles : public QObject {
    Q_OBJECT
public:
    explicit GeneratedFiles(QObject* parent = nullptr);

    int count() const { return int(rows_.size()); }
    // index must be within 0 .. count() - 1.
    const GeneratedFileRow& row(int index) const { return rows_.at(index); }
    const QList<GeneratedFileRow>& rows() const { return rows_; }

    // Empties the list (start of a run).
    void clear();
    // Adds a row for a file being filled; returns its index.
    int addRow(const QString& name);
    // Fills in the columns of a closed file and sets its state. An index outside the
    // list is ignored.
    void completeRow(int index, qint64 lines, const QDate& date, const QString& size,
                     GeneratedFileState state);

    // Sets the state of a row (Problems: the file was not written). An index outside
    // the list is ignored.
    void setState(int index, GeneratedFileState state);

    // Records the layout check of a closed file: its report, and the state
    // OutOfLayout when keepsLayout is false. An index outside the list is ignored.
    void setLayoutCheck(int index, bool keepsLayout, const QString& report);

signals:
    void cleared();
    void rowAdded(int index);
    void rowChanged(int index);

private:
    QList<GeneratedFileRow> rows_;
};

} // namespace tcezq
