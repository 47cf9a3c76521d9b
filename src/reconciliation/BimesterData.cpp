/*
 * Reads one bimester's submission files into BimesterData. readBimester hands each file kind, with
 * its handler, to readFile, which cuts every non-empty line by the layout its file name selects
 * and passes the record on; the handlers pick fields by their layout names into the figure lists.
 * Kinds are read in the fixed order REC, DES, DPF, EMP, SUP, A21, and the year comes from the
 * first type-0 record read. The EMP handler keeps state from one record to the next, so its
 * records must reach it in file order.
 */
#include "reconciliation/BimesterData.h"

#include "archive/FileRecords.h"
#include "layout/FileLayout.h"

#include <QFile>

#include <functional>

namespace tcezq::reconciliation {

using archive::FileRecord;

namespace {

// The position of a field of the record's layout, by its name; -1 when it has none.
int fieldIndex(const FileRecord& r, const QString& name)
{
    // A record the layout could not cut carries no layout, and so no field positions.
    if (!r.layout)
        return -1;
    for (int i = 0; i < r.layout->fields.size(); ++i)
        if (r.layout->fields.at(i).name == name)
            return i;
    return -1;
}

QString text(const FileRecord& r, const char* name)
{
    return r.text(fieldIndex(r, QString::fromUtf8(name)));
}

qint64 cents(const FileRecord& r, const char* name)
{
    const int i = fieldIndex(r, QString::fromUtf8(name));
    // A field absent from the layout reads as 0 cents instead of failing.
    return i < 0 ? 0 : r.cents.at(i);
}

// Every money field of the record, in the order of the layout.
QList<qint64> moneyFields(const FileRecord& r)
{
    // Dereferences r.layout unchecked: readFile passes handlers only records that have a layout.
    QList<qint64> amounts;
    for (int i = 0; i < r.layout->fields.size(); ++i)
        if (r.layout->fields.at(i).kind == layout::FieldKind::Money)
            amounts << r.cents.at(i);
    return amounts;
}

using RecordHandler = std::function<void(const FileRecord&)>;

// Reads the file line by line, hands each line the layout can cut to handle and
// names the others in data.skippedLines. False with error set when the file cannot
// be read or an amount is not one.
bool readFile(const BimesterFiles& files, const QString& kind, BimesterData& data, const RecordHandler& handle,
              QString* error)
{
    const QString name = files.names.value(kind);
    const layout::FileLayout* layout = layout::layoutForFileName(name);
    QFile file(files.path(kind));
    if (!layout || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: não pôde ser lido (%2)").arg(name, file.errorString());
        return false;
    }
    qint64 n = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        ++n;
        // Strips the whole run of trailing CR and LF, so CRLF and LF files read alike; empty lines
        // are skipped but still counted, keeping n equal to the line number in the file.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QString amountError;
        const FileRecord r = archive::readRecord(*layout, line, n, name, QStringLiteral("pasta"), &amountError);
        // An amount error stops the file even after earlier records were handled, and readBimester
        // then throws away all that was read.
        if (!amountError.isEmpty()) {
            *error = amountError;
            return false;
        }
        if (!r.layout) {
            data.skippedLines << QStringLiteral("%1 linha %2").arg(name).arg(n);
            continue;
        }
        // Only the first header seen in any file sets the year; REC is read first, so its header
        // wins when it has one.
        if (r.type == QLatin1Char('0') && data.year.isEmpty())
            data.year = text(r, "ano");
        handle(r);
    }
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(name, file.errorString());
        return false;
    }
    // A missing or unreadable error log is not an error; the kind then has no entry in data.logs.
    QFile log(files.logPath(kind));
    if (log.open(QIODevice::ReadOnly))
        data.logs.insert(kind, layout::logEntries(log.readAll()));
    return true;
}

void readExpense(const FileRecord& r, BimesterData& data)
{
    if (r.type != QLatin1Char('4'))
        return;
    // The key joins six classification fields with spaces, and the amounts are the money fields in
    // layout order.
    data.expenseLines.append({r.line,
                              QStringList{text(r, "CATEC"), text(r, "FONTERECURSO"), text(r, "CODLO"),
                                          text(r, "FUNCAO + SUBFUNCAO"), text(r, "PROGRAMA"), text(r, "PROJATIV")}
                                  .join(QLatin1Char(' ')),
                              moneyFields(r)});
}

void readFunctions(const FileRecord& r, BimesterData& data)
{
    if (r.type != QLatin1Char('1'))
        return;
    data.functionLines.append(
        {r.line, QStringLiteral("função %1%2, tipo %3").arg(text(r, "FUNCAO"), text(r, "SUBFUNCAO"), text(r, "TIPO")),
         moneyFields(r)});
}

// The payments, annulments and payment annulments of a commitment follow its line
// and carry its number; those of earlier commitments come after the last commitment,
// under other numbers, and end the run of records that belong to it.
class CommitmentReader {
public:
    explicit CommitmentReader(BimesterData& data) : data_(data) {}

    void operator()(const FileRecord& r)
    {
        // Every type-2 record is kept as a payment, whether or not it belongs to the open
        // commitment.
        const QChar t = r.type;
        if (t == QLatin1Char('2'))
            data_.payments.append({r.line, text(r, "empenho"), cents(r, "VALOR")});
        // A new commitment opens a run again, even after the previous run was closed.
        if (t == QLatin1Char('1')) {
            data_.commitments.append(
                {r.line, text(r, "empenho"), text(r, "data_emp"), cents(r, "valor_emp"), 0, 0, 0});
            open_ = true;
            return;
        }
        // Records before the first commitment, or after its run was closed, add nothing to any
        // commitment.
        if (!open_ || data_.commitments.isEmpty())
            return;
        CommitmentFigures& c = data_.commitments.last();
        // The first record of another type or number closes the run for good: 1 (E5), 2 (E5, 100),
        // 3 (E5, 20), 2 (E3, 50), 2 (E5, 10) gives paid 100, annulled 20, and the last payment
        // appears only in payments.
        if (t == QLatin1Char('2') && text(r, "empenho") == c.number)
            c.paid += cents(r, "VALOR");
        else if (t == QLatin1Char('3') && text(r, "empenho_anulacao") == c.number)
            c.annulled += cents(r, "valor_anulacao");
        else if (t == QLatin1Char('4') && text(r, "NumeroEmpenho") == c.number)
            c.paymentsAnnulled += cents(r, "valoranula");
        else
            open_ = false;
    }

private:
    BimesterData& data_;
    bool open_ = false;
};

void readAdvances(const FileRecord& r, BimesterData& data)
{
    if (r.type == QLatin1Char('1'))
        data.advances.append({r.line, text(r, "empenho"), text(r, "processo"), text(r, "data_concessao"),
                              cents(r, "valor_suprimento")});
}

void readAgreements(const FileRecord& r, BimesterData& data)
{
    // Identifiers of type-1 records are gathered by process; a repeated identifier collapses in
    // the set.
    if (r.type == QLatin1Char('1'))
        data.agreementIdentifiers[text(r, "NumeroProcesso")].insert(text(r, "identificador"));
    else if (r.type == QLatin1Char('2'))
        data.agreementReferences.append({r.line, r.type, text(r, "Processo"), text(r, "identificador")});
    else if (r.type == QLatin1Char('3'))
        data.agreementReferences.append({r.line, r.type, text(r, "NumeroContrato"), text(r, "identificador")});
}

void readRevenue(const FileRecord& r, BimesterData& data)
{
    if (r.type == QLatin1Char('1'))
        data.revenueSources.insert(text(r, "FONTERECURSO"));
    else if (r.type == QLatin1Char('2'))
        data.revenueLines.append({r.line, text(r, "RECEITA"), text(r, "foncodigo"), cents(r, "REALIZ_BIM"),
                                  cents(r, "REALIZ_EXERC"), cents(r, "PREV_INICIAL"), cents(r, "PREV_ATUAL")});
}

} // namespace

BimesterData readBimester(const BimesterFiles& files, QString* error)
{
    BimesterData data;
    data.files = files;
    CommitmentReader commitments(data);
    // Each lambda captures data and commitments by reference; the one CommitmentReader keeps its
    // open flag across the whole EMP file.
    const QList<QPair<QString, RecordHandler>> readers{
        {QStringLiteral("REC"), [&](const FileRecord& r) { readRevenue(r, data); }},
        {QStringLiteral("DES"), [&](const FileRecord& r) { readExpense(r, data); }},
        {QStringLiteral("DPF"), [&](const FileRecord& r) { readFunctions(r, data); }},
        {QStringLiteral("EMP"), [&](const FileRecord& r) { commitments(r); }},
        {QStringLiteral("SUP"), [&](const FileRecord& r) { readAdvances(r, data); }},
        {QStringLiteral("A21"), [&](const FileRecord& r) { readAgreements(r, data); }},
    };
    for (const auto& [kind, handle] : readers) {
        // Kinds absent from files are skipped; the first failing file ends reading, and the result
        // keeps only files, so no partial figures reach the rules.
        if (files.has(kind) && !readFile(files, kind, data, handle, error)) {
            BimesterData unread;
            unread.files = files;
            return unread;
        }
    }
    return data;
}

} // namespace tcezq::reconciliation
