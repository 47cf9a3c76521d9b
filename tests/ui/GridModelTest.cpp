// What the grids show: every column under its caption, and each value by its column's
// kind (flags as Sim/Não, amounts in the Brazilian form with two decimals, dates as
// dd/MM/yyyy, whole numbers), while the edit role and the record set keep the stored
// value.
#include "ui/maintenance/RecordSetModel.h"

#include <QDateTime>
#include <QtTest>

using namespace tcezq;

// Registers ColumnKind with the meta-type system so QTest can hold it in a data column and QFETCH
// can read it back.
Q_DECLARE_METATYPE(tcezq::ColumnKind)

class TestGridModel : public QObject {
    Q_OBJECT

private slots:
    void valueShownByKind_data()
    {
        QTest::addColumn<ColumnKind>("kind");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("alignment");
        // TextAlignmentRole is compared as an int. Amounts and whole numbers are right-aligned,
        // flags and dates are centred, and text is left-aligned.
        const int right = int(Qt::AlignRight | Qt::AlignVCenter);
        const int centre = int(Qt::AlignCenter);
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        const auto amount = ColumnKind::Amount;
        // NUMERIC columns arrive as exact decimal text.
        QTest::newRow("amount thousands") << amount << QVariant("686400.00") << "686.400,00" << right;
        QTest::newRow("amount millions") << amount << QVariant("1234567890.12") << "1.234.567.890,12" << right;
        QTest::newRow("amount negative") << amount << QVariant("-1234.5") << "-1.234,50" << right;
        QTest::newRow("amount zero") << amount << QVariant("0") << "0,00" << right;
        QTest::newRow("amount zero with decimals") << amount << QVariant("0.00") << "0,00" << right;
        QTest::newRow("amount cents") << amount << QVariant("0.07") << "0,07" << right;
        QTest::newRow("amount negative cents") << amount << QVariant("-0.5") << "-0,50" << right;
        QTest::newRow("amount hundreds") << amount << QVariant("999.99") << "999,99" << right;
        // Rounding happens before grouping. 999.995 rounds half up to 1000.00, which then gains a
        // thousands separator: "1.000,00".
        QTest::newRow("amount rounds half up") << amount << QVariant("999.995") << "1.000,00" << right;
        // -0.004 rounds to zero, and zero is shown without a minus sign.
        QTest::newRow("amount tiny negative is zero") << amount << QVariant("-0.004") << "0,00" << right;
        // Amounts are also accepted as double and int variants, not only as decimal text.
        QTest::newRow("amount floating") << amount << QVariant(1500.25) << "1.500,25" << right;
        QTest::newRow("amount integer") << amount << QVariant(185000) << "185.000,00" << right;
        QTest::newRow("amount null") << amount << QVariant() << "" << right;
        // Text that does not parse as a number is shown exactly as stored, and still
        // right-aligned.
        QTest::newRow("amount not a number") << amount << QVariant("abc") << "abc" << right;

        QTest::newRow("flag 1") << ColumnKind::Flag << QVariant("1") << "Sim" << centre;
        QTest::newRow("flag 0") << ColumnKind::Flag << QVariant("0") << "Não" << centre;
        QTest::newRow("flag S") << ColumnKind::Flag << QVariant("S") << "Sim" << centre;
        QTest::newRow("flag N") << ColumnKind::Flag << QVariant("N") << "Não" << centre;
        QTest::newRow("flag bool") << ColumnKind::Flag << QVariant(true) << "Sim" << centre;
        QTest::newRow("flag null") << ColumnKind::Flag << QVariant() << "" << centre;

        QTest::newRow("date") << ColumnKind::Date << QVariant(QDate(2014, 2, 10)) << "10/02/2014" << centre;
        QTest::newRow("date of a timestamp") << ColumnKind::Date
                                             << QVariant(QDateTime(QDate(2013, 12, 31), QTime(23, 5)))
                                             << "31/12/2013" << centre;
        QTest::newRow("date null") << ColumnKind::Date << QVariant() << "" << centre;

        QTest::newRow("whole integer") << ColumnKind::WholeNumber << QVariant(7) << "7" << right;
        QTest::newRow("whole no separators") << ColumnKind::WholeNumber << QVariant(123456) << "123456" << right;
        QTest::newRow("whole from floating") << ColumnKind::WholeNumber << QVariant(7.0) << "7" << right;
        QTest::newRow("whole rounds") << ColumnKind::WholeNumber << QVariant(2.5) << "3" << right;
        QTest::newRow("whole negative") << ColumnKind::WholeNumber << QVariant(qlonglong(-15)) << "-15" << right;
        // A whole-number column parses text, so "0012" shows as 12. Compare the text column below,
        // which keeps the zeros.
        QTest::newRow("whole text") << ColumnKind::WholeNumber << QVariant("0012") << "12" << right;

        QTest::newRow("text") << ColumnKind::Text << QVariant("CONSTRUTORA") << "CONSTRUTORA" << left;
        QTest::newRow("text keeps zeros") << ColumnKind::Text << QVariant("001") << "001" << left;
        // A text column holding a date still shows it as dd/MM/yyyy.
        QTest::newRow("text date") << ColumnKind::Text << QVariant(QDate(2001, 2, 1)) << "01/02/2001" << left;
    }
    void valueShownByKind()
    {
        QFETCH(ColumnKind, kind);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(int, alignment);
        // A one-column record set with a single row. mergeChanges makes the appended row count as
        // stored, so the final hasChanges check shows that reading the cell changed nothing.
        RecordSet rows(QStringList{"VALOR"});
        rows.appendRow({{"VALOR", stored}});
        rows.mergeChanges();
        // The only column is VALOR, with the kind under test and no value texts.
        RecordSetModel model(rows, {{"VALOR", "Valor", 100, true, kind, {}}}, {});
        // Editing is turned on, so every check below holds while the grid is editable.
        model.setEditing(true);
        const QModelIndex cell = model.index(0, 0);

        QCOMPARE(cell.data(Qt::DisplayRole).toString(), shown);
        QCOMPARE(cell.data(Qt::TextAlignmentRole).toInt(), alignment);
        // The edit role and the record set keep the stored value.
        QCOMPARE(cell.data(Qt::EditRole), stored);
        // The type is compared separately from the value. This catches, for example, "0012" coming
        // back as the integer 12 from the edit role.
        QCOMPARE(cell.data(Qt::EditRole).metaType(), stored.metaType());
        QCOMPARE(rows.value(0, "VALOR"), stored);
        QVERIFY(!rows.hasChanges());
    }

    void captionOfEveryColumn()
    {
        RecordSet rows(QStringList{"CODIGO", "PROJETOEXISTENTE", "VLR_FONTE1", "CODAUDESP"});
        const QList<GridColumn> described = {
            {"codigo", "Código", 60, false, ColumnKind::WholeNumber, {}},
            {"PROJETOEXISTENTE", "Projeto Existente", 160, false, ColumnKind::Text, {}},
            {"VLR_FONTE1", "Valor Fonte 1", 110, false, ColumnKind::Amount, {}},
        };
        // allColumns takes the record set's columns in their order and matches descriptions by
        // name regardless of case ("codigo" describes CODIGO). CODAUDESP has no description, so it
        // gets a default caption and kind.
        const QList<GridColumn> columns = RecordSetModel::allColumns(rows, described);
        RecordSetModel model(rows, columns, {});
        QStringList captions;
        for (int c = 0; c < model.columnCount(); ++c)
            captions << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // In the record set's order; a column nobody described is not shown in capitals.
        QCOMPARE(captions, QStringList({"Código", "Projeto Existente", "Valor Fonte 1", "Codaudesp"}));
        QCOMPARE(columns.at(2).kind, ColumnKind::Amount);
        // An undescribed column falls back to the Text kind.
        QCOMPARE(columns.at(3).kind, ColumnKind::Text);
    }

    void codeShownByItsMeaning()
    {
        RecordSet rows(QStringList{"SITOBRA"});
        rows.appendRow({{"SITOBRA", "3"}});
        rows.appendRow({{"SITOBRA", "9"}});
        // valueTexts maps a stored code to the text shown. Only "3" is mapped here, so row 1's "9"
        // exercises the fallback.
        GridColumn situation{"SITOBRA", "Situação da Obra", 190, false, ColumnKind::Text, {}};
        situation.valueTexts.insert("3", "3 - Em Andamento Normal");
        RecordSetModel model(rows, {situation}, {});
        QCOMPARE(model.index(0, 0).data().toString(), QString("3 - Em Andamento Normal"));
        // The edit role keeps the bare code, not the mapped text.
        QCOMPARE(model.index(0, 0).data(Qt::EditRole).toString(), QString("3"));
        QCOMPARE(model.index(1, 0).data().toString(), QString("9"));   // unknown code: as stored
    }
};

QTEST_MAIN(TestGridModel)
#include "GridModelTest.moc"
