/*
 * Builds the text of one error-log line from a record label, a sequence number, a table, a field
 * and a code. Code 7 takes its own wording; every other code takes the general form, which ends
 * with the description from errorDescription.
 */
#include "generation/ErrorLogLine.h"

namespace tcezq {

QString errorDescription(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Campo Vazio");
    case 2:
        return QStringLiteral("Tabela Vazia");
    case 3:
        return QStringLiteral("Registro não Encontrado");
    case 4:
        return QStringLiteral("Informação do Registro Inválida");
    case 5:
        return QStringLiteral("Código da Receita não pode Receber Movimento");
    case 6:
        return QStringLiteral("Receita Realizada no Exercício inferior a do Bimestre");
    default:
        return QString();
    }
}

QString errorLogLine(const QString& record, qint64 sequence, const QString& table, const QString& field,
                     int code)
{
    const QString start = QStringLiteral("Registro:") + record + QStringLiteral(" Sequência:")
                          + QString::number(sequence);
    // Example: ("10", 5, "CPF", "Credor", 7) gives "Registro:10 Sequência:5 Erro: Credor Nº CPF
    // Inválido"; errorDescription is not used here.
    if (code == 7)
        return start + QStringLiteral(" Erro: ") + field + QStringLiteral(" Nº ") + table
               + QStringLiteral(" Inválido");
    // A code without a description still gets a line, with nothing between "Descrição do Erro: "
    // and "(Campo:".
    return start + QStringLiteral(" Erro:") + QString::number(code)
           + QStringLiteral(" Descrição do Erro: ") + errorDescription(code)
           + QStringLiteral("(Campo:") + field + QLatin1Char(')');
}

QString errorLogLine(int record, qint64 sequence, const QString& table, const QString& field, int code)
{
    return errorLogLine(QString::number(record), sequence, table, field, code);
}

} // namespace tcezq
