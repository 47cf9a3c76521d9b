/*
 * Turns court revenue codes into named in-memory tables of fixed-width string fields and writes
 * them into a tables folder. Each write builds its table, gets the path from pathIn, which creates
 * the folder when it is missing, and hands both to DataPacket::writeFile.
 */
#include "CourtCodeDocuments.h"

#include "platform/AppError.h"
#include "platform/DataPacket.h"

#include <QDir>

namespace tcezq {
namespace {

QString pathIn(const QString& folder, const QString& name)
{
    QDir dir(folder);
    // mkpath also creates missing parent folders; a failure throws, naming the folder in native
    // separators.
    if (!dir.exists() && !QDir().mkpath(folder))
        throw AppError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(QDir::toNativeSeparators(folder)));
    return dir.filePath(name);
}

} // namespace

MemTable courtRevenueTable(const QList<CourtRevenue>& revenues)
{
    MemTable table({FieldDef::string(QStringLiteral("CODRE"), 8), FieldDef::string(QStringLiteral("NOMRE"), 100),
                    FieldDef::string(QStringLiteral("MOV"), 1)});
    table.setName(kCourtRevenueTableFile);
    table.reserveRows(int(revenues.size()));
    for (const CourtRevenue& r : revenues)
        table.appendRow({r.codre, r.nomre, r.receivesMovement ? QStringLiteral("1") : QStringLiteral("0")});
    return table;
}

MemTable courtRevenueClassification(const QStringList& codes)
{
    MemTable table({FieldDef::string(QStringLiteral("CODRE"), 8)});
    table.setName(kCourtRevenueClassificationFile);
    table.reserveRows(int(codes.size()));
    for (const QString& code : codes)
        table.appendRow({code});
    return table;
}

QString writeCourtRevenueTable(const QString& tablesFolder, const QList<CourtRevenue>& revenues)
{
    const QString path = pathIn(tablesFolder, kCourtRevenueTableFile);
    // The path is returned only once writeFile has returned.
    DataPacket::writeFile(courtRevenueTable(revenues), path);
    return path;
}

QString writeCourtRevenueClassification(const QString& tablesFolder, const QStringList& codes)
{
    const QString path = pathIn(tablesFolder, kCourtRevenueClassificationFile);
    DataPacket::writeFile(courtRevenueClassification(codes), path);
    return path;
}

} // namespace tcezq
