#pragma once
// What the reconciliation rules need of the files of one bimester and scope, read
// from the files themselves (whoever wrote them): each file is read once, line by
// line, every line cut into its fields by the court's layout tables, amounts kept as
// integer cents. Only the figures the rules compare are kept, not the lines.
#include "layout/ErrorLogEntries.h"
#include "reconciliation/BimesterFiles.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tcezq::reconciliation {

// An expense line (DES record 4) or a function line (DPF record 1): its seven
// amounts in the order of the file (initial and updated appropriation, committed in
// the bimester and in the year, liquidated in the bimester and in the year,
// unprocessed carried-over commitments).
struct AmountLine {
    qint64 line = 0;
    QString key; // what names the line: its classification, or its function and kind
    QList<qint64> amounts;
};

// A commitment of the bimester (EMP record 1) with the payments, annulments and
// payment annulments the file lists right after it under its number.
struct CommitmentFigures {
    qint64 line = 0;
    QString number;
    QString date;
    qint64 committed = 0;
    qint64 paid = 0;
    qint64 annulled = 0;
    qint64 paymentsAnnulled = 0;
};

// A cash advance (SUP record 1).
struct AdvanceFigures {
    qint64 line = 0;
    QString number;
    QString process;
    QString date;
    qint64 amount = 0;
};

// A transfer (A21 record 2) or an amendment (record 3): the agreement process it
// names and the identifier it carries.
struct AgreementReference {
    qint64 line = 0;
    QChar type;
    QString process;
    QString identifier;
};

// A revenue line (REC record 2).
struct RevenueFigures {
    qint64 line = 0;
    QString code;
    QString source;
    qint64 bimester = 0; // realised in the bimester
    qint64 year = 0;     // realised from 1 January to the end of the bimester
    qint64 initialForecast = 0;
    qint64 updatedForecast = 0;
};

// A payment (EMP record 2): of a commitment of the bimester or of an earlier one.
struct PaymentFigures {
    qint64 line = 0;
    QString commitment;
    qint64 amount = 0;
};

struct BimesterData {
    BimesterFiles files;
    QString year; // four digits, from the files' headers; empty when none was read
    QList<AmountLine> expenseLines;   // DES
    QList<AmountLine> functionLines;  // DPF
    QList<CommitmentFigures> commitments; // EMP
    QList<PaymentFigures> payments;       // EMP: every payment line of the file
    QList<AdvanceFigures> advances;   // SUP
    QHash<QString, QSet<QString>> agreementIdentifiers; // A21: process -> identifiers of its lines
    QList<AgreementReference> agreementReferences;      // A21
    QSet<QString> revenueSources;     // REC record 1
    QList<RevenueFigures> revenueLines;
    QHash<QString, layout::LogEntries> logs; // kind -> what its error log says of its lines
    QStringList skippedLines; // "DES0614S.TXT linha 7" for each line the layout could not cut
};

// Reads each file of files once. On a file that cannot be read, or an amount that
// is not one, error gets the reason ("DES0614S.TXT: ...") and the result is empty.
BimesterData readBimester(const BimesterFiles& files, QString* error);

} // namespace tcezq::reconciliation
