#pragma once
// What a file's error log says about its lines, and which layout field a log line
// speaks of. A log line "Registro:1 Sequência:42 Erro:1 Descrição do Erro: Campo
// spaces(Campo:CODIGO DA DESPESA)" names line 42 and the field "CODIGO DA DESPESA";
// a line of another form (an invalid tax number) names its line and no field.
//
// A log field concerns a layout field when, written in capitals without accents and
// with only its words of three or more letters and digits joined together, it begins
// with the layout field's name written the same way ("NOME DO CREDOR COM MAIS DE 50
// CARACTERES" concerns nome_credor, "VALOR DO EMPENHO" concerns valor_emp, "DATA DE
// PAGAMENTO" concerns datapagamento), or when the file kind's table of writer names
// maps it to that field ("FINAL DA VIGENCIA" is the procurement file's data_fim).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace tcezq::layout {

struct LogEntry {
    QString field;   // the field the log line names; empty when it names none
    QString text;    // the whole log line
};

// Line number -> what the log says about it, in the log's order.
using LogEntries = QHash<qint64, QList<LogEntry>>;

// The entries of an error log in Windows-1252 text, one a line.
LogEntries logEntries(const QByteArray& logBytes);

// True when the log field logField (not empty) concerns the layout field layoutField
// of a file of kind ("EMP", "LIC" ...).
bool logFieldConcerns(const QString& kind, const QString& logField, const QString& layoutField);

} // namespace tcezq::layout
