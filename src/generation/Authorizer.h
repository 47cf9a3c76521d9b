#pragma once
// TDM.Retorna_Autorizador: the person who authorises expenses for a budget unit of an
// entity on a date, and what the files carry of that person (name, post, CPF).
//
// Each attribute is looked up on its own, first match wins:
//   1. the entity's authorisation period in force on the date (ORDENPER), when the
//      entity is above 0 and the date is given;
//   2. the authoriser registered for the unit (TABAUTORIZADOR), when a unit is given;
//   3. the entity's own expense authoriser (TABEMPRESA ..._ORDENA), when the entity
//      is above 0;
//   4. while still blank, the client record's authoriser (CADCLI AUTORIZN, AUTORIZC;
//      the client record has no CPF).
// Steps 1 and 2 count only a value that is not blank; step 3 takes what is there.
//
// An Authorizer prepares its four statements once and runs them for every unit asked
// for, so a writer that needs the authoriser of every unit keeps one.
#include "generation/SqlText.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace tcezq {

class SqlQuery;

// What the files carry of an authoriser; empty texts where nothing was found.
struct AuthorizerInfo {
    QString nome;
    QString cargo;
    QString cpf;
};

class Authorizer {
public:
    explicit Authorizer(const QSqlDatabase& db);
    ~Authorizer();
    Authorizer(const Authorizer&) = delete;
    Authorizer& operator=(const Authorizer&) = delete;

    // The three attributes for a unit (CODLO) of an entity (0: the consolidated body)
    // on a date (a null date: none given).
    AuthorizerInfo find(const QDate& data, const QString& codLo, int entidade);

    // One attribute: campo is "NOME", "CARGO" or "CPF" (any other gives an empty text).
    QString Retorna_Autorizador(const QString& campo, const QDate& data, const QString& codLo, int entidade);

    // The statements the look-ups send, with sample values.
    static QList<NamedSql> statements(const QDate& data, const QString& codLo, int entidade);

private:
    QSqlDatabase db_;
    std::unique_ptr<SqlQuery> period_, unit_, entity_, client_;
};

// A one-off look-up over the accounting connection (prepares its statements each time).
QString Retorna_Autorizador(const QSqlDatabase& db, const QString& campo, const QDate& data, const QString& codLo,
                            int entidade);

} // namespace tcezq
