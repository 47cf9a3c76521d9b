/*
 * Builds the court side of the sample installation. It creates the court database under KELU,
 * writes the third-bimester report documents as files, and stores the sixth-bimester documents in
 * the accounting database's XMLFORFILES table. In the same transaction it adds cash movements
 * derived from compensated payment orders, then records the court database path in an INI section
 * keyed by year and client CNPJ. documents() seeds its generator from the bimester, so each
 * bimester's tables come out the same on every run. Every table passes through inCents before it
 * is serialized.
 */
#include "SampleCourt.h"

#include "schema/AccountingDatabase.h"
#include "schema/CourtDatabaseFile.h"
#include "SampleBuild.h"
#include "platform/AppError.h"
#include "app/IniFile.h"
#include "platform/DataPacket.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace tcezq {
namespace {

using sample::Random;

// Returns an empty MemTable with the given columns, so each report block below can declare its
// fields inline.
MemTable table(const QList<FieldDef>& fields)
{
    return MemTable(fields);
}

// Draws a whole number of cents between low and high units, inclusive, and returns it in units.
// For example, low 10000 and high 900000 pick from 1,000,000 to 90,000,000, and a draw of
// 4,567,891 becomes 45678.91.
double amount(Random& r, qint64 low, qint64 high)
{
    return double(r.between64(low * 100, high * 100)) / 100.0;
}

// The documents of one bimester, by name.
QList<QPair<QString, MemTable>> documents(int bimester, int year)
{
    // The seed depends only on the bimester, so the 3rd and 6th bimester documents differ from
    // each other but are reproducible. Every amount() call consumes the generator, so adding or
    // reordering a draw changes every later value of that bimester.
    Random r(0x4b454c55u + quint64(bimester));
    // Bimester 3 gives 0.5 and bimester 6 gives 1.0; cumulative columns are the base scaled by it.
    const double share = double(bimester) / 6.0;   // how much of the year has gone by
    QList<QPair<QString, MemTable>> out;

    {   // RREO Annex 5: nominal result.
        MemTable t = table({FieldDef::integer("LINHAZQ"), FieldDef::string("DESCRICAO", 120),
                            FieldDef::floating("exer_ant"), FieldDef::floating("bim_ant"),
                            FieldDef::floating("bim_atual"), FieldDef::integer("bimestre"),
                            FieldDef::integer("unidade")});
        for (int line = 1; line <= 24; ++line) {
            if (line == 13 || line == 22)
                continue;   // the court's field 13 takes line 11, field 22 the fiscal target
            const double base = amount(r, 10000, 900000);
            // bim_ant is the amount accumulated up to the previous bimester plus 100, and
            // bim_atual up to this one. With base 6000 in bimester 3, bim_ant is 6000 × (0.5 −
            // 0.1667) + 100 ≈ 2100 and bim_atual is 3000.
            t.appendRow({line, QStringLiteral("Linha %1").arg(line), base, base * (share - 1.0 / 6.0) + 100,
                         base * share, bimester, 1});
        }
        out.append({QStringLiteral("RREO_ANEXO05.XML"), t});
        MemTable target = table({FieldDef::floating("valor")});
        // The fiscal target is one fixed negative value, the same in both bimesters, kept in its
        // own document.
        target.appendRow({-1250000.00});
        out.append({QStringLiteral("RREO_ANEXO05_METAFISCAL.XML"), target});
    }
    {   // RREO Annex 6: primary result, some lines in more than one row.
        MemTable t = table({FieldDef::integer("LINHAZQ"), FieldDef::floating("prev_atual"),
                            FieldDef::floating("PERIODO"), FieldDef::floating("acumulada"),
                            FieldDef::floating("rp_nao_processado"), FieldDef::floating("acum_anter"),
                            FieldDef::floating("rp_nao_processado_anter"), FieldDef::integer("bimestre"),
                            FieldDef::integer("unidade")});
        for (int line = 1; line <= 45; ++line) {
            // Each seventh line (7, 14, 21, 28, 35, 42) gets two rows with independent forecasts,
            // so the 45 lines produce 51 rows.
            const int rows = line % 7 == 0 ? 2 : 1;
            for (int i = 0; i < rows; ++i) {
                const double forecast = amount(r, 5000, 2000000);
                // PERIODO is a sixth of the forecast, acumulada is the forecast times share, and
                // acum_anter is 93% of acumulada.
                t.appendRow({line, forecast, forecast / 6.0, forecast * share, amount(r, 0, 5000),
                             forecast * share * 0.93, amount(r, 0, 4000), bimester, 1});
            }
        }
        out.append({QStringLiteral("RREO_ANEXO06.XML"), t});
        // Both fields are strings, so inCents leaves this table as written.
        MemTable typed = table({FieldDef::string("NORDE", 1), FieldDef::string("valor01", 20)});
        typed.appendRow({QStringLiteral("A"), QStringLiteral("0")});
        typed.appendRow({QStringLiteral("M"), QStringLiteral("-3850000.00")});
        out.append({QStringLiteral("RREO_ANEXO06_DIG.XML"), typed});
    }
    {   // RREO Annex 7: unpaid commitments per body.
        MemTable t = table({FieldDef::string("tipoentidade", 1), FieldDef::string("nome", 100),
                            FieldDef::floating("rp_ant"), FieldDef::floating("rp_exer"), FieldDef::floating("rp_canc"),
                            FieldDef::floating("rp_pago"), FieldDef::floating("rp_apagar"),
                            FieldDef::floating("rpn_ant"), FieldDef::floating("rpn_exer"),
                            FieldDef::floating("rpn_canc"), FieldDef::floating("rpn_pago"),
                            FieldDef::floating("rpn_apagar")});
        const QList<QPair<QString, QString>> bodies = {
            {QStringLiteral("E"), QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO DO VALE QUIETO")},
            {QStringLiteral("L"), QStringLiteral("CÂMARA MUNICIPAL DE SÃO JOÃO DO VALE QUIETO")},
            {QStringLiteral("I"), QStringLiteral("INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES")},
            {QString(), QStringLiteral("TOTAL")}};
        for (const auto& b : bodies) {
            const double ant = amount(r, 1000, 300000), exer = amount(r, 1000, 200000);
            const double canc = ant * 0.05, pago = ant * 0.6 * share;
            const double nant = amount(r, 1000, 100000), nexer = amount(r, 500, 80000);
            // The balance to pay is the opening amount plus the year's amount, minus cancelled and
            // paid. For the unprocessed part, 2% is cancelled and 50% paid. For example, nant
            // 10000 and nexer 2000 give 200 cancelled, 5000 paid and 6800 to pay.
            t.appendRow({b.first, b.second, ant, exer, canc, pago, ant + exer - canc - pago, nant, nexer, nant * 0.02,
                         nant * 0.5, nant + nexer - nant * 0.52});
        }
        out.append({QStringLiteral("RREO_ANEXO07.XML"), t});
    }
    {   // RREO Annex 8: education (the court's Annex 11).
        MemTable t = table({FieldDef::integer("QUADRO"), FieldDef::integer("SEQ"), FieldDef::string("NOME", 255),
                            FieldDef::floating("PREV_INICIAL"), FieldDef::floating("PREV_ATUAL"),
                            FieldDef::floating("PERIODO"), FieldDef::floating("ACUMULADO"),
                            FieldDef::floating("PERCENTUAL"), FieldDef::integer("LINHAMA"),
                            FieldDef::integer("LINHARR"), FieldDef::integer("BIM"), FieldDef::integer("UNIDADE")});
        for (int line = 1; line <= 40; ++line) {
            const int seq = line <= 33 ? line * 5 : 165 + (line - 34);   // lines 34 to 40 are the report's 165 to 171
            const double initial = amount(r, 10000, 5000000);
            t.appendRow({line <= 20 ? 1 : 2, seq, QStringLiteral("Linha %1").arg(line), initial, initial * 1.04,
                         initial / 6.0, initial * share, double(r.between(0, 3000000)) / 100000.0, line, line,
                         bimester, 1});
        }
        out.append({QStringLiteral("RREO_ANEXO08.XML"), t});
    }
    {   // RREO Annex 12: health, and its auxiliary document by court line.
        MemTable t = table({FieldDef::integer("bim"), FieldDef::integer("unidade")});
        t.appendRow({1, 1});
        out.append({QStringLiteral("RREO_ANEXO12.XML"), t});
        MemTable aux = table({FieldDef::integer("LINHAZQ"), FieldDef::floating("prev_inicial"),
                              FieldDef::floating("prev_atual"), FieldDef::floating("acumulada"),
                              FieldDef::floating("nprocessado"), FieldDef::floating("perc")});
        for (int line = 1; line <= 18; ++line) {
            if (line == 9)
                continue;
            const double initial = amount(r, 10000, 3000000);
            aux.appendRow({line, initial, initial * 1.02, initial * share * 0.97, amount(r, 0, 20000),
                           double(r.between(1500, 2500)) / 100.0});
        }
        out.append({QStringLiteral("RREO_ANEXO12_AUX.XML"), aux});
    }
    {   // RGF Annex 1: personnel expense, report lines 1 to 11, 19, 20 and 30 to 90.
        MemTable t = table({FieldDef::integer("SEQ"), FieldDef::string("DESCRICAO", 120), FieldDef::floating("TOTAL"),
                            FieldDef::floating("RESTOS")});
        QList<int> lines;
        for (int s = 1; s <= 11; ++s)
            lines << s;
        // 20 report lines in all. Their values have three decimals, so inCents rounds them:
        // 123456.789 is stored as 123456.79.
        lines << 19 << 20 << 30 << 40 << 50 << 60 << 70 << 80 << 90;
        for (int s : lines)
            t.appendRow({s, QStringLiteral("Linha %1").arg(s), double(r.between64(100000, 900000000)) / 1000.0,
                         double(r.between64(0, 5000000)) / 1000.0});
        out.append({QStringLiteral("RGF_ANEXO01_PRINT.XML"), t});
    }
    {   // RGF Annex 2: consolidated debt, semester report of the STN module.
        // Bimesters 1 to 3 fall in semester 1, where quadr2 is written as zero.
        const int semester = bimester <= 3 ? 1 : 2;
        MemTable b = table({FieldDef::integer("ORDEM"), FieldDef::floating("Exer_ant"), FieldDef::floating("quadr1"),
                            FieldDef::floating("quadr2"), FieldDef::string("tipogeracao", 1),
                            FieldDef::integer("semestre"), FieldDef::integer("unidade")});
        for (int ordem : {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93, 94, 95, 100, 120,
                          130}) {
            const double previous = amount(r, 0, 8000000);
            b.appendRow({ordem, previous, previous * 0.97, semester == 2 ? previous * 0.94 : 0.0, QStringLiteral("S"),
                         semester, 1});
        }
        out.append({QStringLiteral("RGF_ANEXO02_B_MA.XML"), b});
        MemTable a = table({FieldDef::integer("LINHAMA"), FieldDef::floating("Exerc_ant"), FieldDef::floating("quad1"),
                            FieldDef::floating("quad2")});
        for (int line : {41, 42, 43, 44, 45, 46, 48, 49, 51, 999999}) {
            const double previous = amount(r, 0, 6000000);
            a.appendRow({line, previous, previous * 1.01, semester == 2 ? previous * 1.02 : 0.0});
        }
        out.append({QStringLiteral("RGF_ANEXO02_A_MA.XML"), a});
    }
    {   // LC101 Annex 3: net current revenue, printed for the year and typed for the previous one.
        QList<FieldDef> fields{FieldDef::integer("SEQ"), FieldDef::string("DESCRICAO", 120)};
        // VALOR01 to VALOR24, zero-padded to two digits. With SEQ, DESCRICAO and PREV_ATUAL the
        // table has 27 fields.
        for (int n = 1; n <= 24; ++n)
            fields << FieldDef::floating(QStringLiteral("VALOR%1").arg(n, 2, 10, QLatin1Char('0')));
        fields << FieldDef::floating("PREV_ATUAL");
        MemTable print = table(fields);
        MemTable typed = table(fields);
        for (int seq = 1; seq <= 45; ++seq) {
            const double month = amount(r, 1000, 600000);
            QVariantList row{seq, QStringLiteral("Linha %1").arg(seq)};
            for (int n = 1; n <= 24; ++n) {
                // Columns 13 to 24 are the current year's months. Month n − 12 is zeroed once it
                // lies past bimester × 2. In bimester 3 columns 19 to 24 are zero; in bimester 6
                // none are.
                const bool past = n > 12 && n - 12 > bimester * 2;   // months not yet lived are zero
                row << (past ? 0.0 : month * (0.9 + 0.01 * n));
            }
            row << month * 12.3;
            // The printed and typed tables receive identical rows.
            print.appendRow(row);
            typed.appendRow(row);
        }
        Q_UNUSED(year);
        out.append({QStringLiteral("RREO_ANEXO03_PRINT.XML"), print});
        out.append({QStringLiteral("RREO_ANEXO03_DADOS.XML"), typed});
    }
    return out;
}

// Report amounts are in cents; percentages keep their decimals.
MemTable inCents(MemTable t)
{
    // Only float columns are rounded, to two decimals, and any whose lowercased name begins with
    // "perc" is skipped. The table is taken by value, and the rounded copy is returned.
    for (int c = 0; c < t.fieldCount(); ++c) {
        const QString name = t.field(c).name.toLower();
        if (t.field(c).type != FieldType::Float || name.startsWith(QLatin1String("perc")))
            continue;
        for (int r = 0; r < t.rowCount(); ++r)
            t.setValue(r, c, std::round(t.value(r, c).toDouble() * 100.0) / 100.0);
    }
    return t;
}

// Each statement below goes through here, so a failure becomes an AppError caught by the block
// that rolls the transaction back.
void exec(QSqlQuery& q, const QString& what)
{
    if (!q.exec())
        throw AppError(QStringLiteral("Não foi possível gravar %1 do exemplo:\n%2").arg(what, q.lastError().text()));
}

} // namespace

SampleCourtFiles buildSampleCourt(const QString& root, const QString& accountingPath, const QString& iniPath, int year)
{
    SampleCourtFiles files;
    QDir().mkpath(root + QStringLiteral("/KELU"));
    // The court database is created before any report is written.
    files.courtDatabase = root + QStringLiteral("/KELU/Kelu.mdb");
    createCourtDatabase(files.courtDatabase);
    files.thirdBimester = root + QStringLiteral("/RELATORIOS/BIM03/");
    // The folder path ends with a slash, so document names are appended to it directly.
    if (!QDir().mkpath(files.thirdBimester))
        throw AppError(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(files.thirdBimester)));
    // The third bimester goes to disk, one file per document name.
    for (const auto& doc : documents(3, year))
        DataPacket::writeFile(inCents(doc.second), files.thirdBimester + doc.first);

    // The connection gets its own name so it cannot collide with other connections the process
    // holds; it is removed once the work ends, on both paths.
    const QString name = uniqueConnectionName(QStringLiteral("tcezq-sample-court"));
    QString cnpj;
    {
        // The handle lives in its own block so that no QSqlDatabase copy is alive when
        // removeDatabase runs below, which Qt requires.
        QSqlDatabase db = openDatabaseFile(accountingPath, name);
        try {
            if (!db.transaction())
                throw AppError(db.lastError().text());
            {
                QSqlQuery q(db);
                // Only the first CADCLI row is read; its CGC becomes part of the INI section name.
                q.prepare(QStringLiteral("SELECT CGC FROM CADCLI"));
                exec(q, QStringLiteral("o cliente"));
                if (q.next())
                    cnpj = q.value(0).toString();
            }
            // The sixth bimester is stored in the database, each document serialized after
            // rounding, using a fresh prepared statement per row.
            for (const auto& doc : documents(6, year)) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"));
                q.addBindValue(doc.first);
                q.addBindValue(DataPacket::write(inCents(doc.second)));
                exec(q, doc.first);
            }
            // The cash movements of the compensated payment orders, when the
            // movement steps have not made any.
            QSqlQuery q(db);
            // NOT EXISTS turns the whole insert into a no-op as soon as ORDCAI has any row, so
            // cash movements are never duplicated. Otherwise each compensated order with an
            // account and a payment date yields one row, with NUMLAN equal to ORDPG and a negated
            // value. For example, order 57 paid for 1500.00 gives VALOR −1500.00.
            q.prepare(QStringLiteral("INSERT INTO ORDCAI (NUMLAN, CONTA, DTLAN, VALOR, HISTORICO) SELECT ORDPG, CONTA, "
                                     "DTPAG, -VALOR, 'PAGAMENTO DA OP ' || ORDPGSEQ FROM ORDPAG WHERE COMP = 'S' AND "
                                     "CONTA IS NOT NULL AND DTPAG IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ORDCAI)"));
            exec(q, QStringLiteral("os movimentos de caixa"));
            if (!db.commit())
                throw AppError(db.lastError().text());
        } catch (...) {
            // Rolls back, closes, drops the handle and removes the connection before rethrowing,
            // so the caller gets the original error and the named connection does not linger.
            db.rollback();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);

    // The section is "KELU" followed by the year, a space and the CNPJ as read. Its Caminho key
    // holds the court database path with native separators.
    IniFile(iniPath).setValue(QStringLiteral("KELU") + QString::number(year) + QLatin1Char(' ') + cnpj,
                              QStringLiteral("Caminho"), QDir::toNativeSeparators(files.courtDatabase));
    return files;
}

} // namespace tcezq
