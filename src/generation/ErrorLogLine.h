#pragma once
// The text of one line of a submission file's error log ("log_erro_" + key + ".dat"),
// without the CR LF that ends it in the file.
#include <QString>
#include <QtGlobal>

namespace tcezq {

// 1 "Campo Vazio", 2 "Tabela Vazia", 3 "Registro não Encontrado",
// 4 "Informação do Registro Inválida", 5 "Código da Receita não pode Receber
// Movimento", 6 "Receita Realizada no Exercício inferior a do Bimestre"; any other
// code has an empty description.
QString errorDescription(int erro);

// reg: the record type or label; seq: the line sequence number of the line
// concerned; tabela and campo name the table or subject and the field. Code 7 (an
// invalid tax number) has its own form:
//   "Registro:" reg " Sequência:" seq " Erro: " campo " Nº " tabela " Inválido"
// every other code:
//   "Registro:" reg " Sequência:" seq " Erro:" erro " Descrição do Erro: "
//   description "(Campo:" campo ")"
// Numbers are plain decimal, without padding.
QString errorLogLine(const QString& reg, qint64 seq, const QString& tabela, const QString& campo,
                     int erro);
QString errorLogLine(int reg, qint64 seq, const QString& tabela, const QString& campo, int erro);

} // namespace tcezq
