/*
 * Keeps the rows of the generated-file list and signals each change so that a view can mirror it.
 * A row starts as Filling on addRow; setState, setLayoutCheck and completeRow then change it by
 * index, and each ignores an index outside the list.
 */
#include "generation/GeneratedFiles.h"

namespace tcezq {

QString generatedFileStateCaption(GeneratedFileState state)
{
    switch (state) {
    case GeneratedFileState::WithErrors:
        return QStringLiteral("Arquivo Criado com Erros");
    case GeneratedFileState::Success:
        return QStringLiteral("Arquivo Gerado com Sucesso");
    case GeneratedFileState::Problems:
        return QStringLiteral("Problemas ao Recuperar os Dados");
    case GeneratedFileState::Filling:
        return QStringLiteral("Arquivo sendo Preenchido");
    case GeneratedFileState::OutOfLayout:
        return QStringLiteral("Arquivo Fora do Leiaute");
    }
    // Reached only for a value outside the enum's five states.
    return QString();
}

GeneratedFiles::GeneratedFiles(QObject* parent) : QObject(parent) {}

void GeneratedFiles::clear()
{
    rows_.clear();
    emit cleared();
}

int GeneratedFiles::addRow(const QString& name)
{
    GeneratedFileRow row;
    row.name = name;
    row.state = GeneratedFileState::Filling;
    rows_.append(row);
    const int index = int(rows_.size()) - 1;
    // Emitted after the append, so a listener that reads row(index) finds the new row.
    emit rowAdded(index);
    return index;
}

void GeneratedFiles::setState(int index, GeneratedFileState state)
{
    if (index < 0 || index >= rows_.size())
        return;
    rows_[index].state = state;
    emit rowChanged(index);
}

void GeneratedFiles::setLayoutCheck(int index, bool keepsLayout, const QString& report)
{
    if (index < 0 || index >= rows_.size())
        return;
    rows_[index].layoutReport = report;
    // A passing check leaves the state as it was, so a file completed WithErrors keeps that state.
    if (!keepsLayout)
        rows_[index].state = GeneratedFileState::OutOfLayout;
    emit rowChanged(index);
}

void GeneratedFiles::completeRow(int index, qint64 lines, const QDate& date, const QString& size,
                                 GeneratedFileState state)
{
    if (index < 0 || index >= rows_.size())
        return;
    GeneratedFileRow& row = rows_[index];
    row.lines = QString::number(lines);
    row.date = date.toString(QStringLiteral("dd/MM/yyyy"));
    row.size = size;
    // The state is set whatever it was before. A completeRow after setLayoutCheck would replace
    // OutOfLayout; in GenerationRun the layout check runs only after writeFiles has returned.
    row.state = state;
    emit rowChanged(index);
}

} // namespace tcezq

