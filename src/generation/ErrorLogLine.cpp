#include "generation/ErrorLogLine.h"

namespace tcezq {

QString errorDescription(int erro)
{
    switch (erro) {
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

QString errorLogLine(const QString& reg, qint64 seq, const QString& tabela, const QString& campo,
                     int erro)
{
    const QString start = QStringLiteral("Registro:") + reg + QStringLiteral(" Sequência:")
                          + QString::number(seq);
    if (erro == 7)
        return start + QStringLiteral(" Erro: ") + campo + QStringLiteral(" Nº ") + tabela
               + QStringLiteral(" Inválido");
    return start + QStringLiteral(" Erro:") + QString::number(erro)
           + QStringLiteral(" Descrição do Erro: ") + errorDescription(erro)
           + QStringLiteral("(Campo:") + campo + QLatin1Char(')');
}

QString errorLogLine(int reg, qint64 seq, const QString& tabela, const QString& campo, int erro)
{
    return errorLogLine(QString::number(reg), seq, tabela, campo, erro);
}

} // namespace tcezq
