/*
 * Lists every scope a generation can cover and decides which ones get a folder when all run
 * together. The consolidated scope comes first and carries the court code of the entity that
 * CADCLI names. Then come one scope per TABEMPRESA row and one per CADFUNDO row, each in number
 * order. A single pass then checks each scope in list order and either gives it its trimmed court
 * code as folder or records why it gets none. A code goes to the first scope that passes, so the
 * order of the three queries decides which scope keeps a shared code.
 */
#include "generation/GenerationScopes.h"

#include "generation/GenerationRun.h"
#include "app/SqlQuery.h"

#include <QHash>

namespace tcezq {
namespace {

// Used as the consolidated scope's entity item and label, and as the entity item of every fund
// scope.
const QString kConsolidated = QStringLiteral("0000 - CONSOLIDADO");

// The number is zero-filled to four digits, so 2 and "CÂMARA" give "0002 - CÂMARA". A longer
// number is not cut: 12345 keeps all five digits.
QString entityItemOf(qlonglong number, const QString& name)
{
    return QString::number(number).rightJustified(4, QLatin1Char('0')) + QStringLiteral(" - ") + name;
}

QString notSetReason(ScopeKind kind)
{
    switch (kind) {
    case ScopeKind::Consolidated:
        return QStringLiteral("código do Orgão TCE/ZQ não definido para a entidade principal");
    case ScopeKind::Entity: return QStringLiteral("código do Orgão TCE/ZQ não definido para a entidade");
    case ScopeKind::Fund: return QStringLiteral("código do Orgão TCE/ZQ não definido para o fundo");
    }
    return QString();
}

} // namespace

// Every character is checked, not just those up to the first bad one. The unicode < 128 tests keep
// out accented letters, so "SÃO" is refused while "A-1.B_2" passes.
QString folderNameProblem(const QString& code)
{
    bool allowed = !code.isEmpty() && !code.startsWith(QLatin1Char('.'));
    for (const QChar c : code)
        if (!(c.isDigit() && c.unicode() < 128) && !(c.unicode() < 128 && c.isLetter()) && c != QLatin1Char('.')
            && c != QLatin1Char('-') && c != QLatin1Char('_'))
            allowed = false;
    if (allowed)
        return QString();
    return QStringLiteral("o código do Orgão TCE/ZQ \"%1\" não serve de nome de pasta (só letras, dígitos, "
                          "\".\", \"-\" e \"_\", sem \".\" no início)")
        .arg(code);
}

QList<GenerationScope> generationScopes(const QSqlDatabase& db)
{
    QList<GenerationScope> scopes;
    {
        GenerationScope s;
        s.kind = ScopeKind::Consolidated;
        s.entityItem = kConsolidated;
        s.label = kConsolidated;
        // If CADCLI has no row or names no existing entity, the code stays empty and the scope is
        // later skipped as not set.
        SqlQuery q(db, QStringLiteral("SELECT COD_TCE FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"));
        q.exec();
        if (q.next())
            s.courtCode = q.value(0).toString();
        scopes << s;
    }
    {
        SqlQuery q(db, QStringLiteral("SELECT EMPRESA, NOME, COD_TCE FROM TABEMPRESA ORDER BY EMPRESA"));
        q.exec();
        while (q.next()) {
            GenerationScope s;
            s.kind = ScopeKind::Entity;
            s.entityItem = entityItemOf(q.value(0).toLongLong(), q.value(1).toString().trimmed());
            s.label = s.entityItem;
            s.courtCode = q.value(2).toString();
            scopes << s;
        }
    }
    {
        // The run of a fund reads its entity from the entity box; the consolidated
        // item is what a fund's run is given when no entity is chosen.
        SqlQuery q(db, QStringLiteral("SELECT FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE FROM CADFUNDO ORDER BY FUNDO"));
        q.exec();
        while (q.next()) {
            GenerationScope s;
            s.kind = ScopeKind::Fund;
            s.entityItem = kConsolidated;
            s.fundCode = QString::number(q.value(0).toLongLong());
            const QString shortName = q.value(1).toString().trimmed();
            s.label = QStringLiteral("Fundo %1 - %2")
                          .arg(s.fundCode, shortName.isEmpty() ? q.value(2).toString().trimmed() : shortName);
            s.courtCode = q.value(3).toString();
            scopes << s;
        }
    }

    struct Owner {
        QString label;
        QString folder;
    };
    QHash<QString, Owner> taken; // folder in upper case -> the scope that writes there
    // The checks run in this order, and the first one that fails gives the reason; only a bad
    // folder name sets refused. A skipped scope claims nothing in taken, so a later scope with the
    // same code can still get the folder.
    for (GenerationScope& s : scopes) {
        // An entity numbered 0 would be run as the consolidated body, whose number that is.
        if (s.kind == ScopeKind::Entity && entityNumber(s.entityItem) == QLatin1String("0")) {
            s.skipReason = QStringLiteral("o número 0 é o do consolidado: a entidade não pode ser gerada à parte");
            continue;
        }
        const QString folder = s.courtCode.trimmed();
        if (folder.isEmpty()) {
            s.skipReason = notSetReason(s.kind);
            continue;
        }
        if (const QString problem = folderNameProblem(folder); !problem.isEmpty()) {
            s.skipReason = problem;
            s.refused = true;
            continue;
        }
        // The key is upper case and the folder is trimmed, so "ab1", " AB1" and "AB1" count as one
        // folder.
        const QString key = folder.toUpper();
        if (const auto owner = taken.constFind(key); owner != taken.constEnd()) {
            s.skipReason = QStringLiteral("mesmo código do Orgão TCE/ZQ (%1) de %2, que grava na pasta %3; "
                                          "gere este escopo à parte")
                               .arg(folder, owner->label, owner->folder);
            continue;
        }
        taken.insert(key, {s.label, folder});
        s.folder = folder;
    }
    return scopes;
}

} // namespace tcezq
