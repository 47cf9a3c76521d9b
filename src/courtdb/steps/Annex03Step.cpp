// Annex 03, net current revenue, per month: first the choice between the report the
// LC101 module printed for the year and the previous year's figures typed into it;
// then one period at a time (the 12 months, and for the printed report the updated
// forecast "PA" + bimester), each in its own transaction, updating the rows the court
// database already holds for the month and adding the missing ones.
#include "app/Dialogs.h"
#include "app/TransactionGuard.h"
#include "app/WaitNotice.h"
#include "courtdb/CourtDatabase.h"
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"
#include "generation/RunContext.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>

namespace tcezq {
namespace {

// Court field -> report line (SEQ); field 26 has none and is always 0.
const QHash<QString, int>& reportLines()
{
    static const QHash<QString, int> lines = {
        {"1", 1},     {"11", 2},    {"116", 3},   {"118", 4},   {"117", 5},   {"119", 6},   {"1191", 7},
        {"12", 8},    {"13", 9},    {"14", 10},   {"15", 11},   {"16", 12},   {"17", 13},   {"1706", 14},
        {"1707", 15}, {"1708", 16}, {"1709", 17}, {"1710", 18}, {"1711", 19}, {"1712", 20}, {"1713", 21},
        {"18", 22},   {"2", 30},    {"22", 34},   {"24", 37},   {"25", 38},   {"3", 45},
    };
    return lines;
}

struct Period {
    QString anomes;   // "012014" ... "122014", or "PA03"
    QString column;   // "VALOR13" ... or "PREV_ATUAL"
};

class Annex03Step : public ImportStep {
public:
    QString annex() const override { return QStringLiteral("03"); }

    bool run(ImportEnv& env) override
    {
        const int choice = env.dialogs.choose(
            QStringLiteral("Escolha uma das opções para o Exportação"),
            QStringLiteral("RCL - Relatório Impresso ou RCL Digitada de Exercício Anterior..."),
            {QStringLiteral("RCL - Relatório Impresso"), QStringLiteral("RCL - Exerc. Ant. Digitada na LC101")});
        if (choice == 0)
            exportar(env, false);
        else if (choice == 1)
            exportar(env, true);
        else
            env.status = ImportStatus::Declined;
        return true;
    }

private:
    void exportar(ImportEnv& env, bool previousYear)
    {
        const QString name = previousYear ? QStringLiteral("RREO_ANEXO03_DADOS.XML")
                                          : QStringLiteral("RREO_ANEXO03_PRINT.XML");
        MemTable doc;
        if (env.documents.exists(name)) {
            doc = env.documents.require(name);
        } else if (!QFileInfo::exists(env.documents.filePath(name))) {
            env.dialogs.message(MsgIcon::Error, QStringLiteral("AVISO"),
                                previousYear ? QStringLiteral("Dados para Receita Corrente Líquida não encontrado. "
                                                              "Acesse o módulo LC101 e digite os dados do Anexo 3")
                                             : QStringLiteral("Dados para Receita Corrente Líquida não encontrado. "
                                                              "Acesse o módulo LC101 e imprima o Anexo 3 em tela."));
            env.status = ImportStatus::NothingToImport;
            return;
        } else {
            doc = env.documents.require(name);
        }
        documentColumn(doc, QStringLiteral("SEQ"));
        doc.sortBy(QStringLiteral("SEQ"));

        const int year = env.context.year.toInt() - (previousYear ? 1 : 0);
        const QString y = QString::number(year);
        QList<Period> periods;
        for (int p = 1; p <= 12; ++p)
            periods.append({QString::number(p).rightJustified(2, QLatin1Char('0')) + y,
                            QStringLiteral("VALOR") + QString::number(previousYear ? p : 12 + p)
                                                          .rightJustified(2, QLatin1Char('0'))});
        if (!previousYear)
            periods.append({QStringLiteral("PA") + env.context.period.code, QStringLiteral("PREV_ATUAL")});
        for (const Period& p : periods)
            documentColumn(doc, p.column);

        env.court.open(env.courtPath);
        const QSqlDatabase db = env.court.db();
        if (courtHasRows(db, QStringLiteral("select * from tabanexo03movimento where anomes <= ? "),
                         {QStringLiteral("12") + y})) {
            const QString text = QStringLiteral("Existem valores informados do exercício anterior no Anexo 03 do Kelu "
                                                "para o Bimestre ")
                + env.context.period.code + QStringLiteral("!!!") + QLatin1Char('\r') + QStringLiteral("Deseja substituir?");
            if (!env.dialogs.askYesNo(QStringLiteral("Atenção"), text, false)) {
                env.status = ImportStatus::Declined;
                return;
            }
        }
        // The months are committed one by one: a request to stop is taken until the
        // first month commits; once it has, the step writes the rest of its months, so
        // that the court database never keeps only part of the year.
        stopPoint(env);
        bool firstPeriod = true;
        for (const Period& p : periods) {
            try {
                writePeriod(env, db, doc, p, firstPeriod);
                firstPeriod = false;
            } catch (const RowRefused& refused) {
                throw RowRefused(refused.row, refused.reason,
                                 QStringLiteral("A gravação do período %1 do Anexo 03 foi desfeita e os períodos "
                                                "seguintes não foram importados; os períodos anteriores ficaram "
                                                "gravados.")
                                     .arg(p.anomes));
            }
        }
    }

    void writePeriod(ImportEnv& env, const QSqlDatabase& db, const MemTable& doc, const Period& p, bool mayStop)
    {
        TransactionGuard guard(db);
        WaitScope wait(env.wait, QStringLiteral("Importando Anx.03"));
        // The field list (without the state's own fields) and the month's rows.
        QStringList fields;
        {
            QSqlQuery q = courtExec(db, QStringLiteral("select * from tabanexo03campos WHERE ESFERA <> 'E' ORDER BY "
                                                       "CAMPO ASC"));
            const int c = q.record().indexOf(QStringLiteral("campo"));
            while (q.next())
                fields << q.value(c).toString();
        }
        QHash<QString, QVariant> existing;   // trimmed campo -> campo as stored
        {
            QSqlQuery q = courtExec(db, QStringLiteral("select * from tabanexo03movimento where anomes = ? "),
                                    {p.anomes});
            const int c = q.record().indexOf(QStringLiteral("campo"));
            while (q.next())
                existing.insert(q.value(c).toString().trimmed(), q.value(c));
        }
        const int column = documentColumn(doc, p.column);
        CourtInsert insert(db, QStringLiteral("tabanexo03movimento"),
                           {QStringLiteral("campo"), QStringLiteral("anomes"), QStringLiteral("valor")});
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE tabanexo03movimento SET campo = ?, anomes = ?, valor = ? "
                                      "WHERE anomes = ? AND campo = ?"));
        for (const QString& stored : fields) {
            const QString field = stored.trimmed();
            // A field the table does not name (26 among them) has no report line: 0.
            QString value = QStringLiteral("0");
            const auto line = reportLines().constFind(field);
            if (line != reportLines().constEnd()) {
                const int row = doc.locate(QStringLiteral("SEQ"), QString::number(*line));
                if (row >= 0)
                    value = courtDecimal(doc.value(row, column));
            }
            const QString label = QStringLiteral("campo %1 de %2").arg(field, p.anomes);
            const auto found = existing.constFind(field);
            if (found != existing.constEnd()) {
                update.bindValue(0, field);
                update.bindValue(1, p.anomes);
                update.bindValue(2, value);
                update.bindValue(3, p.anomes);
                update.bindValue(4, *found);
                if (!update.exec())
                    throw RowRefused(label, update.lastError().text());
            } else {
                insert.insert({field, p.anomes, value}, label);
            }
        }
        if (mayStop)
            stopPoint(env);
        guard.commit();
    }
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex03Step()
{
    return std::make_unique<Annex03Step>();
}

} // namespace tcezq
