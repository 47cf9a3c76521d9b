/*
 * Builds the run notation in one pass, keeping the previous item and whether a run is still open.
 */
#include "generation/writers/ItemRuns.h"

namespace tcezq {

QString itemRuns(const QList<int>& items)
{
    if (items.isEmpty())
        return QStringLiteral("0");
    QString list = QString::number(items.first());
    int previous = items.first();
    bool runOpen = false;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const int item = items[i];
        if (item == previous + 1) {
            runOpen = true;
        } else {
            // A gap closes an open run: for 1, 2, 3, 5 the item 5 appends "-3" and then ";5".
            if (runOpen)
                list += QLatin1Char('-') + QString::number(previous);
            list += QLatin1Char(';') + QString::number(item);
            runOpen = false;
        }
        previous = item;
    }
    if (runOpen)
        list += QLatin1Char('-') + QString::number(previous);
    return list;
}

} // namespace tcezq
