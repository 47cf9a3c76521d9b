#include "registries/CourtRevenues.h"

#include "app/Session.h"
#include "platform/DataPacket.h"

#include <algorithm>

namespace tcezq {

RecordSet loadCourtRevenueTable(const QString& tablesDir, const QString& prefix)
{
    MemTable table = DataPacket::readFile(Session::localPath(tablesDir + QLatin1String(kCourtRevenueTableDocument)));
    if (!prefix.isEmpty()) {
        const int codre = table.column(QStringLiteral("CODRE"));
        table = table.filtered([&](const RowView& row) { return row.value(codre).toString().startsWith(prefix); });
    }
    RecordSet rows;
    rows.load(table);
    return rows;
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
    for (QString& c : codes_)
        c = c.toUpper();
    std::sort(codes_.begin(), codes_.end());
}

bool CourtClassification::hasCodeBeginning(const QString& text) const
{
    const QString key = text.toUpper();
    const auto it = std::lower_bound(codes_.begin(), codes_.end(), key);
    return it != codes_.end() && it->startsWith(key);
}

} // namespace tcezq
