/*
 * Reads the court revenue documents of the tables directory and checks typed codes against them.
 * loadCourtRevenueTable turns the revenue document into a RecordSet. CourtRevenueCodes reduces
 * that table to each code and its movement flag, and classifies a typed code.
 * refuseInvalidCourtRevenues walks the changed rows, stops at the first refused one and warns with
 * invalidCourtRevenueMessage. CourtClassification keeps the classification codes upper-cased and
 * sorted, so a prefix can be found by binary search.
 */
#include "registries/CourtRevenues.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "platform/DataPacket.h"

#include <algorithm>

namespace tcezq {

RecordSet loadCourtRevenueTable(const QString& tablesDir, const QString& prefix)
{
    MemTable table = DataPacket::readFile(Session::localPath(tablesDir + QLatin1String(kCourtRevenueTableDocument)));
    if (!prefix.isEmpty()) {
        const int codre = table.column(QStringLiteral("CODRE"));
        // A case-sensitive prefix on CODRE: the prefix "95" keeps only codes starting with "95".
        table = table.filtered([&](const RowView& row) { return row.value(codre).toString().startsWith(prefix); });
    }
    RecordSet rows;
    rows.load(table);
    return rows;
}

CourtRevenueCodes CourtRevenueCodes::load(const QString& tablesDir)
{
    return CourtRevenueCodes(loadCourtRevenueTable(tablesDir));
}

CourtRevenueCodes::CourtRevenueCodes(const RecordSet& table)
{
    // Codes are trimmed, and any MOV other than "0" allows movement. For a repeated code the last
    // row wins, since insert replaces.
    for (int r = 0; r < table.rowCount(); ++r)
        movement_.insert(table.text(r, QStringLiteral("CODRE")).trimmed(),
                         table.text(r, QStringLiteral("MOV")).trimmed() != QLatin1String("0"));
}

CourtRevenueCodes::Status CourtRevenueCodes::status(const QString& code) const
{
    // The code is not trimmed here: "1234567" and " 12345678" are both Unknown. A listed
    // "12345678" whose MOV is "0" is Heading.
    bool digits = code.size() == 8;
    for (QChar c : code)
        digits = digits && c >= u'0' && c <= u'9';
    const auto it = movement_.constFind(code);
    if (!digits || it == movement_.constEnd())
        return Status::Unknown;
    return *it ? Status::Valid : Status::Heading;
}

QString invalidCourtRevenueMessage(const QString& revenue, const QString& typed, CourtRevenueCodes::Status status)
{
    const QString first = QStringLiteral("Código inválido no campo Receita TCE/ZQ da receita ") + revenue
        + QStringLiteral(": \"") + typed + QStringLiteral("\".\r");
    if (status == CourtRevenueCodes::Status::Heading)
        return first + QStringLiteral("Receita do TCE/ZQ não pode receber Movimento!");
    return first + QStringLiteral("O código não existe na tabela de receitas do TCE/ZQ (")
        + QLatin1String(kCourtRevenueTableDocument) + QStringLiteral(").");
}

int refuseInvalidCourtRevenues(const RecordSet& rows, const CourtRevenueCodes& codes, const QString& revenueColumn,
                               Dialogs& dialogs)
{
    const int column = rows.column(QStringLiteral("COD_TCE"));
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.state(r) == RecordSet::RowState::Unchanged)
            continue;
        const QVariant typed = rows.value(r, column);
        // An emptied code is accepted, since it clears the court code.
        if (typed.isNull() || typed.toString().isEmpty())
            continue;
        const auto status = codes.status(typed.toString());
        // Heading and Unknown are both refused; the status picks the second line of the message.
        if (status == CourtRevenueCodes::Status::Valid)
            continue;
        dialogs.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                        invalidCourtRevenueMessage(rows.text(r, revenueColumn), typed.toString(), status));
        return r;
    }
    return -1;
}

CourtClassification CourtClassification::load(const QString& tablesDir)
{
    const MemTable table =
        DataPacket::readFile(Session::localPath(tablesDir + QLatin1String(kCourtRevenueClassificationDocument)));
    const int codre = table.column(QStringLiteral("CODRE"));
    QStringList codes;
    codes.reserve(table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r)
        codes << table.value(r, codre).toString();
    return CourtClassification(codes);
}

CourtClassification::CourtClassification(QStringList codes) : codes_(std::move(codes))
{
    // Upper-casing before sorting lets hasCodeBeginning upper-case only the searched text.
    for (QString& c : codes_)
        c = c.toUpper();
    std::sort(codes_.begin(), codes_.end());
}

bool CourtClassification::hasCodeBeginning(const QString& text) const
{
    const QString key = text.toUpper();
    // Every code beginning with key sorts at or after key, so only the first code not less than
    // key needs checking. With "1112" and "1120", key "112" lands on "1120", which matches.
    const auto it = std::lower_bound(codes_.begin(), codes_.end(), key);
    return it != codes_.end() && it->startsWith(key);
}

} // namespace tcezq
