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
QString errorDescription(int code);

// record: the record type or label; sequence: the line sequence number of the line
// concerned; table and field name the table or subject and the field. Code 7 (an
// invalid tax number) has its own form:
//   "Registro:" record " Sequência:" sequence " Erro: " field " Nº " table " Inválido"
// every other code:
//   "Registro:" record " Sequência:" sequence " Erro:" code " Descrição do Erro: "
//   description "(Campo:" field ")"
// Numbers are plain decimal, without padding.
QString errorLogLine(const QString& record, qint64 sequence, const QString& table, const QString& field,
                     int code);
QString errorLogLine(int record, qint64 sequence, const QString& table, const QString& field, int code);

} // namespace tcezq
