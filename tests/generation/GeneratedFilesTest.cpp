/*
 * Checks GeneratedFiles together with the signals it emits as rows change. addRow returns the new
 * row's index and starts the row in the Filling state. completeRow later fills in the line count,
 * date, size and final state. clear empties the list, so indices start again from zero.
 */
#include "generation/GeneratedFiles.h"

#include "QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// Records the signals as "cleared", "added 0", "changed 1" ...
struct SignalLog {
    // The lambdas capture this, so the log must stay at one address and outlive any signal the
    // list emits while connected.
    explicit SignalLog(GeneratedFiles& list)
    {
        QObject::connect(&list, &GeneratedFiles::cleared, [this] { events << "cleared"; });
        QObject::connect(&list, &GeneratedFiles::rowAdded,
                         [this](int i) { events << QStringLiteral("added %1").arg(i); });
        QObject::connect(&list, &GeneratedFiles::rowChanged,
                         [this](int i) { events << QStringLiteral("changed %1").arg(i); });
    }
    QStringList events;
};

TEST(GeneratedFiles, RowsAreAddedCompletedAndClearedWithSignals)
{
    GeneratedFiles list;
    SignalLog log(list);

    EXPECT_EQ(list.addRow(QStringLiteral("DES0114S.TXT")), 0);
    EXPECT_EQ(list.addRow(QStringLiteral("REC0114S.TXT")), 1);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.row(1).name, QStringLiteral("REC0114S.TXT"));
    EXPECT_EQ(list.row(1).state, GeneratedFileState::Filling);

    list.completeRow(1, 2, QDate(2014, 3, 5), QStringLiteral("0 Kb"), GeneratedFileState::Success);
    list.completeRow(0, 12345, QDate(2016, 12, 31), QStringLiteral("2 Kb"),
                     GeneratedFileState::WithErrors);
    // Row 2 does not exist: completeRow is expected to ignore it, leaving the count at 2 and
    // logging no changed 2 event.
    list.completeRow(2, 1, QDate(2014, 1, 1), QStringLiteral("1 Kb"), GeneratedFileState::Success);
    EXPECT_EQ(list.count(), 2);

    const GeneratedFileRow& rec = list.row(1);
    // Numbers and dates are stored as text: the line count in decimal and the date as
    // day/month/year with two-digit day and month, so 5 March 2014 reads 05/03/2014.
    EXPECT_EQ(rec.lines, QStringLiteral("2"));
    EXPECT_EQ(rec.date, QStringLiteral("05/03/2014"));
    EXPECT_EQ(rec.size, QStringLiteral("0 Kb"));
    EXPECT_EQ(rec.state, GeneratedFileState::Success);
    const GeneratedFileRow& des = list.row(0);
    EXPECT_EQ(des.lines, QStringLiteral("12345"));
    EXPECT_EQ(des.date, QStringLiteral("31/12/2016"));
    EXPECT_EQ(des.size, QStringLiteral("2 Kb"));
    EXPECT_EQ(des.state, GeneratedFileState::WithErrors);

    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.addRow(QStringLiteral("OBRAS.TXT")), 0);

    // The order of events matters: each addRow emits added with its new index, each completeRow on
    // an existing row emits changed, and clear emits a single cleared.
    EXPECT_EQ(log.events, QStringList({"added 0", "added 1", "changed 1", "changed 0", "cleared",
                                       "added 0"}));
}

} // namespace
