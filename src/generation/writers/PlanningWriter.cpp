// Writers ANEXO29, ANEXO30, ANEXO31, ANEXO32, ANEXO33, ANEXO35, ANEXO36 and ANEXO37.
#include "generation/writers/PlanningWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/PlanningSource.h"

#include <optional>

namespace tcezq {
namespace {

// Fits the line number into the ten characters that end every record.
QString lineNumber(qint64 n)
{
    return fitNumber(QString::number(n), 10);
}

// A row code read as a whole number: an integer, an integral decimal or text holding
// one; a missing code is 0.
std::optional<qint64> wholeCode(const QVariant& v)
{
    // A missing code becomes 0, which then goes through the renumbering like any other code.
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    const QString t = v.toString().trimmed();
    const qint64 n = t.toLongLong(&ok);
    if (ok)
        return n;
    // Integral decimal text is accepted: "5.0" gives 5, while "5.5" or "A1" give no code.
    const double d = t.toDouble(&ok);
    if (ok && d == double(qint64(d)))
        return qint64(d);
    return std::nullopt;
}

QString digitsOf(const QString& s)
{
    QString d;
    for (const QChar ch : s)
        if (ch.isDigit() && ch.unicode() < 128)
            d += ch;
    return d;
}

} // namespace

void PlanningWriter::writeBody(RunContext& c)
{
    SubmissionFile& f = *c.file;
    Progress& p = *c.progress;
    const MemTable rows = planningRows(annex_, c);
    p.setFileRange(rows.rowCount());
    line_ = 2;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QString record = QStringLiteral("1 ");
        LineFields l(f, QStringLiteral("1"), line_);
        for (const PlanningField& field : annex_.fields) {
            switch (field.kind) {
            case PlanningField::Code: {
                const QVariant& stored = rows.value(r, field.column);
                // Without a renumbering, the stored code is passed as text to the digit field,
                // with NULL as empty text.
                if (annex_.renumbering.isEmpty()) {
                    record += l.digits(stored.isNull() ? QString() : stored.toString(), field.column, field.width);
                    break;
                }
                const std::optional<qint64> code = wholeCode(stored);
                if (!code) {
                    // A code that is not a whole number can't be mapped to the court's
                    // line: logged, and written from its digits.
                    f.logProblem(1, line_, annex_.table, QStringLiteral("CÓDIGO DA LINHA: ") + stored.toString(), 4);
                    record += l.digits(digitsOf(stored.toString()), field.column, field.width);
                    break;
                }
                // An unmapped code is written as it is; in annex 32 a stored 6 becomes 5.
                record += l.digits(QString::number(annex_.renumbering.value(*code, *code)), field.column, field.width);
                break;
            }
            case PlanningField::Value:
                record += l.money(rows.value(r, field.column), field.column, field.width);
                break;
            case PlanningField::Zero:
                // The Zero field writes a default Money through moneyField at the field's width.
                record += moneyField(Money(), field.width);
                break;
            case PlanningField::Text: {
                const QVariant& v = rows.value(r, field.column);
                record += l.text(v.isNull() ? QString() : v.toString(), field.column, field.width);
                break;
            }
            case PlanningField::Blanks:
                record += spaces(field.width);
                break;
            }
        }
        f.writeLine(record + lineNumber(line_));
        ++line_;
        p.setFileValue(r + 1);
        p.pump();
    }
}

void PlanningWriter::writeTrailer(RunContext& c)
{
    // The trailer is "9", 149 blanks and the line number, 160 characters; with three rows its
    // number is 5.
    c.file->writeLine(QStringLiteral("9") + spaces(149) + lineNumber(line_));
}

QList<NamedSql> PlanningWriter::statements(const PlanningAnnex& annex, const RunContext& c)
{
    if (!planningFromDatabase(c))
        return {};
    // The label names the annex; the statement is the same one planningRows runs.
    return {{QStringLiteral("ANEXO%1 rows of the year").arg(annex.number), planningQuery(annex, c)}};
}

} // namespace tcezq
