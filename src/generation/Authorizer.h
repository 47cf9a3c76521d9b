#pragma once
// TDM.authorizerFor: the person who authorises expenses for a budget unit of an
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
// A writer that needs the authoriser of every unit keeps one Authorizer: it reads the
// units' authorisers in one pass on the first unit asked for, and keeps what the
// other three look-ups answered for the date and entity last asked for (they do not
// depend on the unit). It reads the run's snapshot, so nothing it keeps goes stale.
#include "app/SqlText.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace tcezq {

// What the files carry of an authoriser; empty texts where nothing was found.
struct AuthorizerInfo {
    QString name;
    QString position;
    QString taxId;
};

class Authorizer {
public:
    explicit Authorizer(const QSqlDatabase& db);
    ~Authorizer();
    Authorizer(const Authorizer&) = delete;
    Authorizer& operator=(const Authorizer&) = delete;

    // The three attributes for a unit (CODLO) of an entity (0: the consolidated body)
    // on a date (a null date: none given).
    AuthorizerInfo find(const QDate& date, const QString& unitCode, int entity);

    // One attribute: attribute is "NOME", "CARGO" or "CPF" (any other gives an empty text).
    QString authorizerFor(const QString& attribute, const QDate& date, const QString& unitCode, int entity);

    // The statements the look-ups send, with sample values.
    static QList<NamedSql> statements(const QDate& date, int entity);

    // A look-up's first row for the values it was last run with.
    struct Answer {
        bool asked = false;
        QVariantList values;
        bool found = false;
        AuthorizerInfo row;
    };

private:
    const AuthorizerInfo* unit(const QString& unitCode);

    QSqlDatabase db_;
    Answer period_, entity_, client_;
    bool unitsRead_ = false;
    QHash<QString, AuthorizerInfo> units_; // by CODLO without trailing blanks
};

// A one-off look-up over the accounting connection (prepares its statements each time).
QString authorizerFor(const QSqlDatabase& db, const QString& attribute, const QDate& date, const QString& unitCode,
                            int entity);

} // namespace tcezq
